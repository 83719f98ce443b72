#include "map/game_state_map.h"

#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "core/game_state_level_inputs.h"
#include "map/map_shell_view.h"
#include "ui/view.h"

GameStateMap::GameStateMap(Game* game) : GameState(game, "Map") {}

namespace {
bool ReadQuest(const engine::Json& j, Quest& quest) {
  static const char* const names[] = {"None", "Timer", "NoItem", "Perfect", "Troll"};
  if (!j.is_object() || !j.contains("condition") || !j["condition"].is_string()) return false;
  const std::string condition = j["condition"].get<std::string>();
  for (int i = 0; i < 5; ++i)
    if (condition == names[i]) {
      quest.condition = static_cast<Quest::Condition>(i);
      quest.timeLimit = j.value("timeLimit", 0);
      quest.rewardGold = j.value("rewardGold", 0);
      return true;
    }
  return false;
}
}  // namespace

void GameStateMap::ReadChoices() {
  _choices.clear();
  _quests.clear();
  const char* file = "Map/levels.json";
  auto json = engine::Resources::LoadJson("Map/levels");
  auto list = json && json->is_object() ? json->find("levels") : engine::Json::iterator{};
  if (!json || !json->is_object() || list == json->end() || !list->is_array()) {
    engine::Log::Error("{0}: missing or without a \"levels\" list; the map offers no level.", file);
    return;
  }
  for (const auto& e : *list) {
    const std::string name = e.is_object() ? e.value("level", "") : "";
    const auto biome = BiomeFromName(e.is_object() ? e.value("biome", "") : "");
    if (name.empty() || !biome) {
      engine::Log::Error("{0}: an entry needs a \"level\" name and a known \"biome\".", file);
      continue;
    }
    LevelChoice choice{name, *biome, -1};
    if (auto q = e.find("quest"); q != e.end()) {
      Quest quest;
      if (!ReadQuest(*q, quest)) {
        engine::Log::Error("{0}: the quest of \"{1}\" needs a \"condition\" (None, Timer, NoItem, Perfect, Troll).", file,
                           name);
      } else {
        _quests.push_back(quest);
        choice.quest = static_cast<int>(_quests.size()) - 1;
      }
    }
    _choices.push_back(choice);
  }
}

void GameStateMap::DeclareInjections(Zuvo::Injector& in) { in.Field(view); }

void GameStateMap::Load() {
  if (!_choicesRead) {
    ReadChoices();
    _choicesRead = true;
  }
  ShowRootGameObjects(true);
  View::binder.InjectAll(*this);
  _loadState = LoadState::Loaded;
}

void GameStateMap::Enter() {
  engine::Time::SetTimeScale(1);
  Refresh();
}

void GameStateMap::Update(float) {
  if (_game->states.IsChanging() || _choices.empty()) return;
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
    const Quest* quest = c.quest >= 0 ? &_quests[static_cast<size_t>(c.quest)] : nullptr;
    if (auto* model = Game::models.Find<QuestStateModel>())
      model->Reset(quest, _game->save.IsLevelDone(c.levelName));
    _game->states.Play<Game::StateID::LEVEL>(
        GameStateLevelInputs(_selected, c.levelName, _selected == n - 1, c.biome, quest));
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
  if (!view || _choices.empty()) return;
  const LevelChoice& c = _choices[static_cast<size_t>(_selected)];
  const bool done = _game->save.IsLevelDone(c.levelName);
  view->Show(engine::Localization::Translate(c.levelName), BiomeName(c.biome), done, _selected,
             static_cast<int>(_choices.size()), _message);
}
