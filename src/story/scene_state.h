#pragma once
#include "core/game_state.h"

// A state whose scene is loaded when the state is played and unloaded when it is left
// (the intro and the ending), so their content costs nothing the rest of the time.
class SceneLoadingState : public GameState {
 public:
  using GameState::GameState;
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Enter() override;
  void Unload() override;

 private:
  LoadState _loadState = LoadState::NotLoaded;
};
