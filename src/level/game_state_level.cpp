#include "level/game_state_level.h"

#include "core/game.h"
#include "engine/log.h"
#include "engine/time.h"

void GameStateLevel::Setup(const std::any& inputs) {
  if (const auto* in = std::any_cast<GameStateLevelInputs>(&inputs)) {
    _levelDescription = *in;
  } else {
    engine::Log::Error("The level state was given inputs of the wrong kind.");
  }
}

void GameStateLevel::Load() {
  ShowRootGameObjects(true);
  _loadState = LoadState::Loaded;
}

void GameStateLevel::Enter() { engine::Time::SetTimeScale(1); }

void GameStateLevel::Update(float) {
  if (_game->states.IsChanging()) return;
  if (_game->inputs->GetActionStart(InputAction::UI_CANCEL)) _game->states.Play(Game::StateID::MAP);
}

void GameStateLevel::Unload() {
  ShowRootGameObjects(false);
  _loadState = LoadState::NotLoaded;
}
