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

// What the save had to put aside at start, for the player to hear once (on the title screen).
struct SaveNotice {
  std::string keptAs;       // where the damaged file now is
  bool fromBackup = false;  // the game goes on from the backup, else from a new game
};

class Save {
 public:
  static constexpr int LAST_SAVE_VERSION = 2;
  static constexpr int MAX_GOLD = 99999;
  static constexpr const char* SAVE_FILE = "save.json";
  static constexpr int MAX_LIFE_ITEMS = 2;
  static constexpr int LEVEL_COUNT = 120;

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
  // The save on disk, or a new one; never writes a save. A file that cannot be read or parsed
  // is moved aside with the time in its name, and the backup is read in its place (else a new
  // game starts); a missing save.json with a backup beside it reads the backup. An old-version
  // file is moved aside too, and a new game starts. Each is one log line.
  static Save Read();
  // A version-1 (or older) save is dropped for a new one; any other is returned unchanged.
  static Save Migrate(Save fromSave);
  // Replaces the file whole (see persistence/save_file.h): the save it replaces becomes the
  // backup when it is sound, and is kept aside otherwise. False on failure, with the path and
  // the reason logged; the old file then stays, and the next write tries again.
  bool Write();
  // What Read had to put aside, the first time it is asked; nothing afterwards.
  std::optional<SaveNotice> TakeNotice();

  // The file's text: compact JSON, the keys always all there and in their order.
  engine::Json ToJson() const;
  // Reads the keys it knows and ignores the others; missing keys keep a new save's values;
  // out-of-range numbers are clamped; a field of the wrong type is one error naming `source`
  // and the field, and keeps a new save's value.
  static Save FromJson(const engine::Json& json, const std::string& source = SAVE_FILE);
  // Whether `text` is a save exactly as this game writes it: read back and written again it
  // gives the same bytes, and its version is current or later. A sound file becomes the backup.
  static bool IsSound(const std::string& text);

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
  bool HasReward(ItemID item) const;
  int CountReward(ItemID item) const;
  // Removes the first entry equal to the item, if any.
  void RemoveReward(ItemID item);

  int Gold() const { return _gold; }
  // Stores min(value, MAX_GOLD) and tells the listeners. No lower bound: callers that take gold
  // away stop at 0 themselves.
  void SetGold(int value);
  engine::Event<int> onGoldChanged;

  // Done level records out of the game's 120 levels, in percent, truncated; not capped at 100.
  int GetCompletionPercent() const;
  int MaxLife() const { return 6 + 2 * numMaxLifeItems; }
  // One more maximum-life upgrade, up to MAX_LIFE_ITEMS.
  void AddMaxLifeItem();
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

  // What the file held when this save last read or wrote it, and whether it was sound: a file
  // still holding that is known, anything else was changed behind the game's back.
  std::string _diskBytes;
  bool _diskSound = false;
  std::optional<SaveNotice> _notice;
};
