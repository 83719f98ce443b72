#pragma once
// The game's 26 achievements: their ids in a fixed order, the rules that unlock them, and the
// one way to unlock one, `Unlock`. The rules read the save at fixed moments of play (the map
// entered, a wrong fill, an item given...) and unlock every achievement whose condition holds at
// that moment; they remember nothing, so an achievement already earned is simply met again.
//
// On this desktop build there is no platform achievement service: what the player has earned is
// kept in achievements.json beside the save (see achievements/achievement_record.h). An
// achievement is unlocked once: the first time, it is written to that file, logged, and told to
// the listeners of `AchievementUnlockedEvent` (the toast); afterwards `Unlock` changes nothing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Save;

// Sent through the global event dispatcher when an achievement is unlocked for the first time.
struct AchievementUnlockedEvent {
  std::string id;
  bool operator==(const AchievementUnlockedEvent&) const = default;
};

class Achievements {
 public:
  static constexpr int COUNT = 26;
  static constexpr const char* FILE_NAME = "achievements.json";

  struct AchievementData {
    std::string id;
    bool unlocked = false;
  };

  // What the pages and the toast show of one achievement: its name and how to get it as
  // localization terms, and its icon as a resource path.
  struct Presentation {
    std::string nameTerm;
    std::string howToTerm;
    std::string icon;
  };

  // Reads what was earned from achievements.json in the save's folder (a damaged file is kept
  // aside and nothing counts as earned). Called once by the game root at start.
  static void Init();
  // Every frame, from the game root: a record that could not be written is tried again here,
  // once a second at most.
  static void Update(float dt);
  // Forgets every unlock, in memory and on disk. No caller in the game; development tools use it.
  static void ResetAll();

  // Unlocks `id`: the first time, the record is written, the unlock logged and
  // AchievementUnlockedEvent sent; an id earned already does nothing; an unknown id is an error.
  static void Unlock(const std::string& id);

  // The rule groups. Each tests its rules in a fixed order and unlocks every one that holds.
  // Levels: the named levels done, then all twenty quests done.
  static void CheckUnlocks_Levels(const Save& save);
  // Gold exactly 0, gold 1500 or more.
  static void CheckUnlocks_Gold(const Save& save);
  // Maximum life 10, inventory full.
  static void CheckUnlocks_Items(const Save& save);
  // Gold, then items (a purchase or a sale in the shop).
  static void CheckUnlocks_GoldAndItems(const Save& save);
  // Ten lost levels, twenty wrong fills.
  static void CheckUnlocks_GameStats(const Save& save);

  // The table, in its fixed order, with what is unlocked so far.
  static const std::array<AchievementData, COUNT>& All();
  static bool IsKnown(std::string_view id);
  static bool IsUnlocked(std::string_view id);
  // The ids unlocked so far (this run and earlier ones), in the table's order.
  static std::vector<std::string> UnlockedIds();
  static Presentation PresentationOf(std::string_view id);
  // Where the record lives: the save's folder + "/achievements.json".
  static std::string RecordPath();

  // Back to a fresh start: nothing unlocked in memory, no record read (tests, teardown).
  static void ResetStatics();

 private:
  static bool WriteRecord();
};
