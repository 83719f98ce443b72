#include "map/game_state_map.h"

#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/time.h"
#include "level/game_state_level_inputs.h"
#include "map/map_shell_view.h"
#include "ui/view.h"

GameStateMap::GameStateMap(Game* game)
    : GameState(game, "Map"),
      _choices{{"5x5_coin", BiomeID::Village},
               {"10x10_key", BiomeID::Plain},
               {"15x15_goblin", BiomeID::Swamp},
               {"20x15_inn", BiomeID::Desert},
               {"20x20_giant_spider", BiomeID::Mangrove}} {}

void GameStateMap::DeclareInjections(core::Injector& in) { in.Field(view); }

void GameStateMap::Load() {
  ShowRootGameObjects(true);
  View::binder.InjectAll(*this);
  _loadState = LoadState::Loaded;
}

void GameStateMap::Enter() {
  engine::Time::SetTimeScale(1);
  Refresh();
}

void GameStateMap::Update(float) {
  if (_game->states.IsChanging()) return;
  const int n = static_cast<int>(_choices.size());
  bool first = false;
  if (_game->inputs->GetActionRepeated(InputAction::RIGHT, first)) {
    _selected = (_selected + 1) % n;
    Refresh();
  } else if (_game->inputs->GetActionRepeated(InputAction::LEFT, first)) {
    _selected = (_selected + n - 1) % n;
    Refresh();
  }
  if (_game->inputs->GetActionStart(InputAction::UI_OK)) {
    const LevelChoice& c = _choices[static_cast<size_t>(_selected)];
    _message.clear();
    _game->states.Play(Game::StateID::LEVEL,
                       GameStateLevelInputs(_selected, c.levelName, _selected == n - 1, c.biome, nullptr));
  }
}

void GameStateMap::Unload() {
  ShowRootGameObjects(false);
  _loadState = LoadState::NotLoaded;
}

void GameStateMap::ShowMessage(const std::string& text) {
  _message = text;
  Refresh();
}

void GameStateMap::Refresh() {
  if (!view) return;
  const LevelChoice& c = _choices[static_cast<size_t>(_selected)];
  const bool done = _game->save.IsLevelDone(c.levelName);
  view->Show(engine::Localization::Translate(c.levelName), BiomeName(c.biome), done, _selected,
             static_cast<int>(_choices.size()), _message);
}
