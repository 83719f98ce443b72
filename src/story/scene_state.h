#pragma once
#include <string>

#include "core/game_state.h"

// A state whose scene is loaded when the state is played and unloaded when it is left (the
// intro and the ending), so their pictures cost nothing the rest of the time.
class SceneLoadingState : public GameState {
 public:
  SceneLoadingState(Game* game, std::string sceneName) : GameState(game, std::move(sceneName)) {}
  // Starts loading the scene in the background.
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Enter() override;
  void Unload() override;

 protected:
  LoadState _loadState = LoadState::NotLoaded;
};
