// The save file's format: one compact JSON object, its eleven keys always there and in one
// order, nested records in theirs, enumerations as their integer values.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "engine/json_fields.h"
#include "persistence/save.h"

namespace {
// A float as the shortest text that reads back to the same float ("0.1", not the 0.1000000015
// its double would print), so a value survives any number of writes unchanged.
engine::Json FloatToJson(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }
template <class V>
engine::Json ValueToJson(const V& value) {
  if constexpr (std::is_same_v<V, float>)
    return FloatToJson(value);
  else
    return value;
}

template <class V>
engine::Json EntriesToJson(const std::vector<PlayerPrefsSaveData::Entry<V>>& entries) {
  engine::Json a = engine::Json::array();
  for (const auto& e : entries) a.push_back(engine::Json{{"id", e.id}, {"value", ValueToJson(e.value)}});
  return a;
}

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// One preference value of the store's type; a whole number for the ints, any finite number for
// the floats, so no value reaches an unchecked conversion.
bool PreferenceValue(const engine::Json& v, bool& out) { return v.is_boolean() && (out = v.get<bool>(), true); }
bool PreferenceValue(const engine::Json& v, int& out) { return engine::JsonToInt(v, kIntMin, kIntMax, out); }
bool PreferenceValue(const engine::Json& v, float& out) {
  return engine::JsonToFloat(v, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), out);
}
bool PreferenceValue(const engine::Json& v, std::string& out) {
  return v.is_string() && (out = v.get<std::string>(), true);
}

template <class V>
void EntriesFromJson(engine::JsonFields& fields, const char* key, std::vector<PlayerPrefsSaveData::Entry<V>>& out) {
  const engine::Json* list = fields.Find(key);
  if (!list) return;
  if (!list->is_array()) return fields.Refuse(key, "a list of {\"id\", \"value\"} records");
  for (size_t i = 0; i < list->size(); ++i) {
    const engine::Json& e = (*list)[i];
    PlayerPrefsSaveData::Entry<V> entry;
    const auto id = e.is_object() ? e.find("id") : e.end();
    const auto value = e.is_object() ? e.find("value") : e.end();
    if (id == e.end() || !id->is_string() || value == e.end() || !PreferenceValue(*value, entry.value)) {
      // A value of the wrong type is dropped; the rest of the store stays.
      fields.Refuse(std::string(key) + "[" + std::to_string(i) + "]", "an \"id\" and a \"value\" of the list's type");
      continue;
    }
    entry.id = id->get<std::string>();
    out.push_back(std::move(entry));
  }
}

// A whole number in int range, or `fallback` (with an error when the field is there but is not
// one); range rules of each field are applied by clamping afterwards, as documented.
int IntField(engine::JsonFields& fields, const char* key, int fallback) {
  int value = fallback;
  fields.Int(key, value, kIntMin, kIntMax);
  return value;
}

// An item number of a list; anything else is dropped.
bool ItemNumber(const engine::Json& e, ItemID& out) {
  int v = 0;
  if (!engine::JsonToInt(e, 1, 6, v)) return false;
  out = static_cast<ItemID>(v);
  return true;
}
}  // namespace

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

Save Save::FromJson(const engine::Json& j, const std::string& source) {
  engine::JsonFields top(j, source);
  Save s(IntField(top, "version", LAST_SAVE_VERSION));
  s.numMaxLifeItems = std::clamp(IntField(top, "numMaxLifeItems", 0), 0, MAX_LIFE_ITEMS);
  if (const engine::Json* m = top.Find("map")) {
    engine::JsonFields map(*m, source, "map.");
    if (!m->is_object()) top.Refuse("map", "an object");
    s.map.currentWaypointIndex = std::max(0, IntField(map, "currentWaypointIndex", 0));
  }
  const int gender = IntField(top, "gender", 0);
  s._gender = gender >= 0 && gender <= 2 ? static_cast<Gender>(gender) : Gender::None;
  if (const engine::Json* l = top.Find("levels")) {
    if (!l->is_array()) top.Refuse("levels", "a list of level records");
    for (size_t i = 0; l->is_array() && i < l->size(); ++i) {
      const engine::Json& e = (*l)[i];
      engine::JsonFields level(e, source, "levels[" + std::to_string(i) + "].");
      LevelSave rec;
      if (!level.String("id", rec.id)) {
        if (!level.Errors()) top.Refuse("levels[" + std::to_string(i) + "]", "a record with an \"id\"");
        continue;
      }
      level.Bool("done", rec.done);
      const int rank = IntField(level, "rank", 0);
      rec.rank = rank >= 0 && rank <= 5 ? static_cast<Rank>(rank) : Rank::None;
      s._levels.push_back(rec);
    }
  }
  if (const engine::Json* it = top.Find("items")) {
    engine::JsonFields inventory(*it, source, "items.");
    std::vector<ItemID> items;
    ItemID item{};
    if (const engine::Json* a = inventory.Find("_items"); a && a->is_array())
      for (const auto& e : *a)
        if (ItemNumber(e, item)) items.push_back(item);
    const int capacity = IntField(inventory, "_capacity", InventoryList::INVENTORY_CAPACITY);
    if (it->is_object())
      s._items.SetContent(std::move(items), std::max(0, capacity));
    else
      top.Refuse("items", "an object");
  }
  if (const engine::Json* r = top.Find("rewards")) {
    ItemID item{};
    if (!r->is_array()) top.Refuse("rewards", "a list of item numbers");
    for (size_t i = 0; r->is_array() && i < r->size(); ++i)
      if (ItemNumber((*r)[i], item)) s._rewards.push_back(item);
  }
  s._gold = std::clamp(IntField(top, "gold", 10), 0, MAX_GOLD);
  s.numMistakes = std::max(0, IntField(top, "numMistakes", 0));
  s.numBeaten = std::max(0, IntField(top, "numBeaten", 0));
  if (const engine::Json* p = top.Find("preferences"); p && !p->is_object()) top.Refuse("preferences", "an object");
  if (const engine::Json* p = top.Find("preferences"); p && p->is_object()) {
    engine::JsonFields store(*p, source, "preferences.");
    PlayerPrefsSaveData prefs;
    EntriesFromJson(store, "BoolValues", prefs.BoolValues);
    EntriesFromJson(store, "IntValues", prefs.IntValues);
    EntriesFromJson(store, "FloatValues", prefs.FloatValues);
    EntriesFromJson(store, "StringValues", prefs.StringValues);
    s._preferences = std::move(prefs);
  }
  return s;
}

bool Save::IsSound(const std::string& text) {
  const engine::Json json = engine::Json::parse(text, nullptr, false);
  if (!json.is_object()) return false;  // a parse error is a discarded value, not an object
  const Save s = FromJson(json, SAVE_FILE);
  return s._version >= LAST_SAVE_VERSION && s.ToJson().dump() == text;
}
