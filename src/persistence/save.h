#pragma once
// The player's whole progress: levels done, the hero's place on the map, the carried items,
// gold, quest rewards, the chosen hero, lifetime counters and the preference store. One Save
// lives in memory for the whole run; on disk it is save.json in the data folder, compact JSON
// with its keys always in the same order.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/resources.h"
#include "persistence/inventory_list.h"
#include "toolkit/gender.h"
#include "toolkit/item_id.h"

enum class Rank { None = 0, C = 1, B = 2, A = 3, S = 4, X = 5 };

struct PlayerPrefsSaveData {
  template <class V>
  struct Entry {
    std::string id;
    V value{};
  };
  std::vector<Entry<bool>> BoolValues;
  std::vector<Entry<int>> IntValues;
  std::vector<Entry<float>> FloatValues;
  std::vector<Entry<std::string>> StringValues;
};

class Save {
 public:
  static constexpr int LAST_SAVE_VERSION = 2;
  static constexpr int MAX_GOLD = 99999;
  static constexpr const char* SAVE_FILE = "save.json";

  struct MapData {
    int currentWaypointIndex = 0;
  };
  struct LevelSave {
    std::string id;
    bool done = false;
    Rank rank = Rank::None;
  };

  explicit Save(int version = LAST_SAVE_VERSION) : _version(version) {}

  // Computes the save path once (the data folder + "/save.json").
  static void Init();
  static const std::string& Path();
  // Forgets the computed path, so the next Init reads the data folder again (tests).
  static void ResetPath();
  // The save on disk, or a new one. A file that cannot be parsed is moved aside to
  // "save.json.corrupt" (never overwritten) and a new save is returned, with an error logged.
  static Save Read();
  static Save Migrate(Save fromSave);
  // Replaces the file through a temporary file and a rename; false (logged) on failure.
  bool Write() const;

  engine::Json ToJson() const;
  // Reads the keys it knows; missing keys keep a new save's values; out-of-range whole numbers
  // are clamped; a field of the wrong type is one error naming `source` and the field, and
  // keeps a new save's value.
  static Save FromJson(const engine::Json& json, const std::string& source = SAVE_FILE);

  PlayerPrefsSaveData& GetPlayerPrefs();
  void SetGender(Gender g) { _gender = g; }
  Gender GetGender() const { return _gender; }
  // The record of a level, created on first lookup. References stay valid as records are added.
  LevelSave& GetLevel(const std::string& id);
  bool IsLevelDone(const std::string& id) const;
  const std::deque<LevelSave>& Levels() const { return _levels; }
  InventoryList GetInventoryCopy() const { return _items; }
  void SetInventory(const InventoryList& inventory) { _items = inventory; }
  std::vector<ItemID>& GetRewardList() { return _rewards; }
  void AddReward(ItemID item) { _rewards.push_back(item); }

  int Gold() const { return _gold; }
  void SetGold(int value);
  engine::Event<int> onGoldChanged;

  int MaxLife() const { return 6 + 2 * numMaxLifeItems; }
  int Version() const { return _version; }

  int numMaxLifeItems = 0;
  MapData map;
  int numMistakes = 0;
  int numBeaten = 0;

 private:
  int _version;
  Gender _gender = Gender::None;
  std::deque<LevelSave> _levels;
  InventoryList _items;
  std::vector<ItemID> _rewards;
  int _gold = 10;
  std::optional<PlayerPrefsSaveData> _preferences;
};
