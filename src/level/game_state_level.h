#pragma once
#include "core/game_state.h"
#include "level/game_state_level_inputs.h"

// One puzzle level, from loading to outcome.
class GameStateLevel : public GameState {
 public:
  explicit GameStateLevel(Game* game) : GameState(game, "Level") {}
  void Setup(const std::any& inputs) override;
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Enter() override;
  void Update(float dt) override;
  void Unload() override;
  void OnApplicationPause() {}
  const GameStateLevelInputs& Inputs() const { return _levelDescription; }

 private:
  GameStateLevelInputs _levelDescription;
  LoadState _loadState = LoadState::NotLoaded;
};
