#include "story/game_state_title.h"

#include "core/game.h"
#include "engine/time.h"

void GameStateTitle::Enter() {
  engine::Time::SetTimeScale(1);
  ShowRootGameObjects(true);
}

void GameStateTitle::Update(float) {
  if (_game->states.IsChanging()) return;
  if (_game->inputs->GetActionStart(InputAction::UI_OK)) _game->states.Play(Game::StateID::MAP);
}

void GameStateTitle::Unload() { ShowRootGameObjects(false); }
