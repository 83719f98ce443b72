#include "persistence/save.h"

#include <algorithm>
#include <filesystem>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace {
std::string& SavePath() {
  static std::string path;
  return path;
}

template <class V>
engine::Json EntriesToJson(const std::vector<PlayerPrefsSaveData::Entry<V>>& entries) {
  engine::Json a = engine::Json::array();
  for (const auto& e : entries) a.push_back(engine::Json{{"id", e.id}, {"value", e.value}});
  return a;
}

template <class V>
void EntriesFromJson(const engine::Json& j, const char* key, std::vector<PlayerPrefsSaveData::Entry<V>>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  for (const auto& e : *it) {
    if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("value")) continue;
    try {
      out.push_back({e["id"].get<std::string>(), e["value"].get<V>()});
    } catch (const engine::Json::exception&) {
      // A value of the wrong type is dropped; the rest of the store stays.
    }
  }
}

int IntField(const engine::Json& j, const char* key, int fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
}  // namespace

void Save::Init() {
  if (SavePath().empty()) SavePath() = engine::Paths::DataFolder() + "/" + SAVE_FILE;
}

void Save::ResetPath() { SavePath().clear(); }

const std::string& Save::Path() {
  Init();
  return SavePath();
}

Save Save::Read() {
  std::string text;
  if (!std::filesystem::exists(Path()) || !engine::ReadWholeFile(Path(), text)) return Save(LAST_SAVE_VERSION);
  engine::Json json;
  try {
    json = engine::Json::parse(text);
    if (!json.is_object()) throw engine::Json::type_error::create(302, "not an object", nullptr);
  } catch (const engine::Json::exception& e) {
    // Keep the damaged file for the player instead of overwriting the only copy.
    std::error_code ec;
    std::filesystem::rename(Path(), Path() + ".corrupt", ec);
    engine::Log::Error("{0} is damaged ({1}); it was kept as {0}.corrupt and a new game starts.", Path(), e.what());
    return Save(LAST_SAVE_VERSION);
  }
  return Migrate(FromJson(json));
}

Save Save::Migrate(Save fromSave) {
  if (fromSave._version <= 1) return Save(LAST_SAVE_VERSION);
  return fromSave;
}

bool Save::Write() const { return engine::WriteWholeFileAtomic(Path(), ToJson().dump()); }

engine::Json Save::ToJson() const {
  engine::Json j;
  j["numMaxLifeItems"] = numMaxLifeItems;
  j["map"] = engine::Json{{"currentWaypointIndex", map.currentWaypointIndex}};
  j["version"] = _version;
  j["gender"] = static_cast<int>(_gender);
  engine::Json levels = engine::Json::array();
  for (const LevelSave& l : _levels)
    levels.push_back(engine::Json{{"id", l.id}, {"done", l.done}, {"rank", static_cast<int>(l.rank)}});
  j["levels"] = levels;
  engine::Json items = engine::Json::array();
  for (ItemID i : _items.Items()) items.push_back(static_cast<int>(i));
  j["items"] = engine::Json{{"_items", items}, {"_capacity", _items.Capacity()}};
  engine::Json rewards = engine::Json::array();
  for (ItemID i : _rewards) rewards.push_back(static_cast<int>(i));
  j["rewards"] = rewards;
  j["gold"] = _gold;
  j["numMistakes"] = numMistakes;
  j["numBeaten"] = numBeaten;
  const PlayerPrefsSaveData prefs = _preferences.value_or(PlayerPrefsSaveData{});
  j["preferences"] = engine::Json{{"BoolValues", EntriesToJson(prefs.BoolValues)},
                                  {"IntValues", EntriesToJson(prefs.IntValues)},
                                  {"FloatValues", EntriesToJson(prefs.FloatValues)},
                                  {"StringValues", EntriesToJson(prefs.StringValues)}};
  return j;
}

Save Save::FromJson(const engine::Json& j) {
  Save s(IntField(j, "version", LAST_SAVE_VERSION));
  s.numMaxLifeItems = std::clamp(IntField(j, "numMaxLifeItems", 0), 0, 2);
  if (auto m = j.find("map"); m != j.end() && m->is_object())
    s.map.currentWaypointIndex = std::max(0, IntField(*m, "currentWaypointIndex", 0));
  const int gender = IntField(j, "gender", 0);
  s._gender = gender >= 0 && gender <= 2 ? static_cast<Gender>(gender) : Gender::None;
  if (auto l = j.find("levels"); l != j.end() && l->is_array())
    for (const auto& e : *l) {
      if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) continue;
      LevelSave rec{e["id"].get<std::string>(), e.value("done", false), Rank::None};
      const int rank = IntField(e, "rank", 0);
      rec.rank = rank >= 0 && rank <= 5 ? static_cast<Rank>(rank) : Rank::None;
      s._levels.push_back(rec);
    }
  if (auto it = j.find("items"); it != j.end() && it->is_object()) {
    std::vector<ItemID> items;
    if (auto a = it->find("_items"); a != it->end() && a->is_array())
      for (const auto& e : *a)
        if (e.is_number_integer() && e.get<int>() >= 1 && e.get<int>() <= 6) items.push_back(static_cast<ItemID>(e.get<int>()));
    s._items.SetContent(std::move(items), std::max(0, IntField(*it, "_capacity", InventoryList::INVENTORY_CAPACITY)));
  }
  if (auto r = j.find("rewards"); r != j.end() && r->is_array())
    for (const auto& e : *r)
      if (e.is_number_integer() && e.get<int>() >= 1 && e.get<int>() <= 6) s._rewards.push_back(static_cast<ItemID>(e.get<int>()));
  s._gold = std::clamp(IntField(j, "gold", 10), 0, MAX_GOLD);
  s.numMistakes = std::max(0, IntField(j, "numMistakes", 0));
  s.numBeaten = std::max(0, IntField(j, "numBeaten", 0));
  if (auto p = j.find("preferences"); p != j.end() && p->is_object()) {
    PlayerPrefsSaveData prefs;
    EntriesFromJson(*p, "BoolValues", prefs.BoolValues);
    EntriesFromJson(*p, "IntValues", prefs.IntValues);
    EntriesFromJson(*p, "FloatValues", prefs.FloatValues);
    EntriesFromJson(*p, "StringValues", prefs.StringValues);
    s._preferences = std::move(prefs);
  }
  return s;
}

PlayerPrefsSaveData& Save::GetPlayerPrefs() {
  if (!_preferences) _preferences.emplace();
  return *_preferences;
}

Save::LevelSave& Save::GetLevel(const std::string& id) {
  for (LevelSave& l : _levels)
    if (l.id == id) return l;
  _levels.push_back({id, false, Rank::None});
  return _levels.back();
}

bool Save::IsLevelDone(const std::string& id) const {
  for (const LevelSave& l : _levels)
    if (l.id == id) return l.done;
  return false;
}

void Save::SetGold(int value) {
  _gold = std::min(value, MAX_GOLD);
  onGoldChanged.Invoke(_gold);
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kSaveState{"Save", base::StaticState::PATHS, [] { Save::ResetPath(); }};
