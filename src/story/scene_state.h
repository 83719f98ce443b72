#pragma once
#include <string>

#include "core/game_state.h"

// A state whose scene is loaded when the state is played and unloaded when it is left
// (the intro and the ending), so their content costs nothing the rest of the time. Until their
// story pages arrive, confirming goes on to the state that follows them.
class SceneLoadingState : public GameState {
 public:
  SceneLoadingState(Game* game, std::string sceneName, int nextState)
      : GameState(game, std::move(sceneName)), _nextState(nextState) {}
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Enter() override;
  void Update(float dt) override;
  void Unload() override;

 private:
  LoadState _loadState = LoadState::NotLoaded;
  int _nextState;  // a Game::StateID
};
