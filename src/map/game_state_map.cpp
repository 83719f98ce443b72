#include "map/game_state_map.h"

#include "achievements/achievements.h"
#include "core/game.h"
#include "core/game_state_level_inputs.h"
#include "engine/json_fields.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "map/map_shell_view.h"
#include "ui/view.h"

GameStateMap::GameStateMap(Game* game) : GameState(game, "Map") {}

namespace {
// A quest record; false (reported) when it names no known condition. Its numbers stay within
// a day of time and what the save can hold of gold.
bool ReadQuest(engine::JsonFields& fields, Quest& quest) {
  static const char* const names[] = {"None", "Timer", "NoItem", "Perfect", "Troll"};
  std::string condition;
  fields.String("condition", condition);
  for (int i = 0; i < 5; ++i)
    if (condition == names[i]) {
      quest.condition = static_cast<Quest::Condition>(i);
      fields.Int("timeLimit", quest.timeLimit, 0, 86400);
      fields.Int("rewardGold", quest.rewardGold, 0, 99999);
      return true;
    }
  return false;
}
}  // namespace

void GameStateMap::ReadLevelList(const engine::Json& json, const std::string& file, std::vector<LevelChoice>& choices,
                                 std::deque<Quest>& quests) {
  choices.clear();
  quests.clear();
  const engine::Json* list = json.is_object() && json.contains("levels") ? &json["levels"] : nullptr;
  if (!list || !list->is_array()) {
    engine::Log::Error("{0}: missing or without a \"levels\" list; the map offers no level.", file);
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const engine::Json& e = (*list)[i];
    const std::string where = "levels[" + std::to_string(i) + "].";
    engine::JsonFields fields(e, file, where);
    std::string name, biomeName;
    fields.String("level", name);
    fields.String("biome", biomeName);
    const auto biome = BiomeFromName(biomeName);
    if (name.empty() || !biome) {
      if (!fields.Errors())
        engine::Log::Error("{0}: \"levels[{1}]\" needs a \"level\" name and a known \"biome\"; the entry is left out.",
                           file, i);
      continue;
    }
    LevelChoice choice{name, *biome, -1};
    if (const engine::Json* q = fields.Find("quest")) {
      Quest quest;
      engine::JsonFields questFields(*q, file, where + "quest.");
      if (!ReadQuest(questFields, quest)) {
        if (!questFields.Errors())
          engine::Log::Error("{0}: the quest of \"{1}\" needs a \"condition\" (None, Timer, NoItem, Perfect, Troll).",
                             file, name);
      } else {
        quests.push_back(quest);
        choice.quest = static_cast<int>(quests.size()) - 1;
      }
    }
    choices.push_back(choice);
  }
}

bool GameStateMap::IsJourneyEnd(const std::string& levelName, const core::LevelDescriptionRegistry* levels) {
  return levels && !levels->descriptionNames.empty() && !levelName.empty() &&
         levels->descriptionNames.back() == levelName;
}

void GameStateMap::ReadChoices() {
  const char* file = "Map/levels.json";
  auto json = engine::Resources::LoadJson("Map/levels");
  if (!json && engine::Resources::Exists("Map/levels", ".json")) {
    // Malformed: the resource loader has said so, once; the map offers no level.
    _choices.clear();
    _quests.clear();
    return;
  }
  ReadLevelList(json ? *json : engine::Json(), file, _choices, _quests);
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
  // Achievement moment: the map entered.
  Achievements::CheckUnlocks_Levels(_game->save);
  Achievements::CheckUnlocks_Gold(_game->save);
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
    if (auto* model = Game::models.Find<QuestStateModel>()) model->Reset(quest, _game->save.IsLevelDone(c.levelName));
    _game->states.Play<Game::StateID::LEVEL>(GameStateLevelInputs(
        _selected, c.levelName, IsJourneyEnd(c.levelName, _game->levelDescriptions.get()), c.biome, quest));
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
