// The achievements' rules at their moments, unlocking once, and achievements.json on disk.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "achievements/achievement_record.h"
#include "achievements/achievements.h"
#include "achievements/analytics_events.h"
#include "base/static_state.h"
#include "engine/log.h"
#include "persistence/save.h"
#include "persistence/save_folder.h"
#include "toolkit/event_dispatcher.h"

namespace {

using Ids = std::set<std::string>;

// A set, so that a rule case can list what it expects without regard to the order UnlockedIds
// gives.
Ids Unlocked() {
  const std::vector<std::string> v = Achievements::UnlockedIds();
  return Ids(v.begin(), v.end());
}

// Every rule group, run on a fresh table: which achievements a save earns at that moment.
struct RuleCase {
  const char* name;
  std::function<void(Save&)> setUp;
  // One of the CheckUnlocks functions. It takes the save as const, so a check cannot alter what
  // the case has set up.
  void (*moment)(const Save&);
  Ids expected;
};

// GetLevel makes the record when the save has none, so any level name can be marked done directly.
void Done(Save& s, const char* level) { s.GetLevel(level).done = true; }
// Adds to a copy of the bag, which reaches the save only through SetInventory.
void Fill(Save& s, int items) {
  InventoryList bag = s.GetInventoryCopy();
  for (int i = 0; i < items; ++i) bag.Add(ItemID::Ice);
  s.SetInventory(bag);
}

class AchievementRules : public ::testing::Test {
 protected:
  // The unlocked achievements are static and outlive the fixture, so without a reset they would
  // carry over to the next test in the same process.
  void TearDown() override { base::StaticState::ResetAll(); }
};

TEST_F(AchievementRules, EachRuleHoldsAtItsMoment) {
  // Each case compares the whole set, so an achievement too many fails just like a missing one.
  // Thresholds are tested from both sides: 1499 and 1500 gold, 4 and 5 items, 19 and 20 mistakes.
  const std::vector<RuleCase> cases = {
      {"nothing done", [](Save&) {}, Achievements::CheckUnlocks_Levels, {}},
      {"first grid", [](Save& s) { Done(s, "5x5_coin"); }, Achievements::CheckUnlocks_Levels, {"FIRST_GRID"}},
      {"a record not done earns nothing",
       [](Save& s) { s.GetLevel("5x5_coin"); },
       Achievements::CheckUnlocks_Levels,
       {}},
      {"every named level",
       [](Save& s) {
         // Fourteen levels for fourteen achievements. ALL_QUESTS is not expected, since none of
         // these is a quest level.
         for (const char* l : {"5x5_coin", "20x20_victory", "5x5_h_for_hero", "5x5_star", "5x5_twinkle", "5x5_horse",
                               "10x10_key", "10x10_winged_boot", "15x15_goblin", "15x15_wizard", "20x15_inn",
                               "20x15_barbarian", "20x20_giant_spider", "20x20_mountain_castle"})
           Done(s, l);
       },
       Achievements::CheckUnlocks_Levels,
       {"FIRST_GRID", "GAME_FINISHED", "WIN_ONE_MONSTER", "WIN_TWO_MONSTER", "WIN_THREE_MONSTER", "WIN_VILLAGE",
        "WIN_PLAINS", "WIN_FOREST", "WIN_SWAMP", "WIN_CAVE", "WIN_DESERT", "WIN_SEA", "WIN_MANGROVE", "WIN_MOUNTAIN"}},
      {"gold exactly 0", [](Save& s) { s.SetGold(0); }, Achievements::CheckUnlocks_Gold, {"BROKE"}},
      {"gold 1", [](Save& s) { s.SetGold(1); }, Achievements::CheckUnlocks_Gold, {}},
      {"gold 1499", [](Save& s) { s.SetGold(1499); }, Achievements::CheckUnlocks_Gold, {}},
      {"gold 1500", [](Save& s) { s.SetGold(1500); }, Achievements::CheckUnlocks_Gold, {"SAVY"}},
      {"gold rules are not level rules", [](Save& s) { s.SetGold(0); }, Achievements::CheckUnlocks_Levels, {}},
      {"four items", [](Save& s) { Fill(s, 4); }, Achievements::CheckUnlocks_Items, {}},
      {"five items", [](Save& s) { Fill(s, 5); }, Achievements::CheckUnlocks_Items, {"FULL_INVENTORY"}},
      {"one heart upgrade", [](Save& s) { s.AddMaxLifeItem(); }, Achievements::CheckUnlocks_Items, {}},
      {"both heart upgrades",
       [](Save& s) {
         s.AddMaxLifeItem();
         s.AddMaxLifeItem();
       },
       Achievements::CheckUnlocks_Items,
       {"MAX_HEART"}},
      {"the shop checks gold and items",
       [](Save& s) {
         // Both rule groups must answer to one call: 2000 is past the 1500 that SAVY needs, and
         // five items fill the bag.
         s.SetGold(2000);
         Fill(s, 5);
       },
       Achievements::CheckUnlocks_GoldAndItems,
       {"SAVY", "FULL_INVENTORY"}},
      {"nineteen mistakes", [](Save& s) { s.numMistakes = 19; }, Achievements::CheckUnlocks_GameStats, {}},
      {"twenty mistakes", [](Save& s) { s.numMistakes = 20; }, Achievements::CheckUnlocks_GameStats, {"MISTAKES"}},
      {"nine levels lost", [](Save& s) { s.numBeaten = 9; }, Achievements::CheckUnlocks_GameStats, {}},
      {"ten levels lost and more mistakes",
       [](Save& s) {
         s.numBeaten = 10;
         // Far past the twenty needed, which shows that the rule is a minimum and not an exact
         // match, unlike BROKE, which wants exactly 0 gold.
         s.numMistakes = 500;
       },
       Achievements::CheckUnlocks_GameStats,
       {"BEATEN", "MISTAKES"}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the unlocks of the case before. Otherwise FIRST_GRID from "first grid" would still be
    // there in the next case, which expects none.
    Achievements::ResetStatics();
    Save save;
    c.setUp(save);
    c.moment(save);
    EXPECT_EQ(Unlocked(), c.expected);
  }
}

TEST_F(AchievementRules, AllQuestsNeedsEveryOneOfTheTwenty) {
  Save save;
  // Marks quest_01 to quest_19 as done, with a zero put before numbers below ten. Leaving out only
  // quest_20 shows that nineteen are not enough.
  for (int q = 1; q <= 20; ++q)
    if (q != 20) save.GetLevel((q < 10 ? "quest_0" : "quest_") + std::to_string(q)).done = true;
  Achievements::CheckUnlocks_Levels(save);
  EXPECT_FALSE(Achievements::IsUnlocked("ALL_QUESTS"));
  save.GetLevel("quest_20").done = true;
  Achievements::CheckUnlocks_Levels(save);
  EXPECT_TRUE(Achievements::IsUnlocked("ALL_QUESTS"));
  // Checking never made records for the levels it only looked at.
  EXPECT_EQ(save.Levels().size(), 20u);
}

// Records the ids in the order the events arrive. A vector keeps repeats, so an event sent twice
// would show up.
struct Listener {
  std::vector<std::string> heard;
  void OnUnlocked(AchievementUnlockedEvent e) { heard.push_back(e.id); }
};

TEST_F(AchievementRules, AnAchievementUnlocksOnceThoughItsRuleHoldsAgain) {
  Listener listener;
  // The dispatcher is global and is given the address of a local, so the listener has to be
  // removed before the test returns.
  Zuvo::EventDispatcher::Global().AddListener(&listener, &Listener::OnUnlocked);
  engine::LogCapture log;
  Save save;
  save.GetLevel("5x5_horse").done = true;
  save.SetGold(0);
  // Both rules hold on each of the three rounds, so six checks may bring only two unlocks.
  for (int entry = 0; entry < 3; ++entry) {  // the map entered three times
    Achievements::CheckUnlocks_Levels(save);
    Achievements::CheckUnlocks_Gold(save);
  }
  save.SetGold(40);  // earning gold back undoes nothing
  Achievements::CheckUnlocks_Gold(save);
  Achievements::Unlock("USE_ICE");
  Achievements::Unlock("USE_ICE");
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"WIN_VILLAGE", "BROKE", "USE_ICE"}));
  // UnlockedIds follows the order of the table, not of unlocking; for these three ids the two
  // orders are the same. UnlocksReachTheDiskAndAreReadAtTheNextStart has a pair where they differ.
  EXPECT_EQ(Achievements::UnlockedIds(), (std::vector<std::string>{"WIN_VILLAGE", "BROKE", "USE_ICE"}));
  int lines = 0;
  // rfind with position 0 can match only at the start of the text, so this counts the lines that
  // begin with the prefix.
  for (const auto& e : log.Entries()) lines += e.text.rfind("Achievement unlocked: ", 0) == 0;
  EXPECT_EQ(lines, 3);
  Zuvo::EventDispatcher::Global().RemoveListener(&listener, &Listener::OnUnlocked);
}

TEST_F(AchievementRules, AnUnknownIdIsAnErrorAndUnlocksNothing) {
  engine::LogCapture log;
  Achievements::Unlock("WIN_ATLANTIS");
  EXPECT_TRUE(Achievements::UnlockedIds().empty());
  // An ASSERT, because the next line indexes the first entry and must not run on an empty log.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].text, "Unlock: \"WIN_ATLANTIS\" is not an achievement.");
}

TEST_F(AchievementRules, TheTableHoldsTheTwentySixIdsInOrderEachWithItsTexts) {
  const auto& all = Achievements::All();
  // The first, fifteenth and last ids pin the order at three points; the set below then counts
  // distinct ids, so a repeated one would lower the 26.
  EXPECT_EQ(all.front().id, "FIRST_GRID");
  EXPECT_EQ(all[14].id, "ALL_QUESTS");
  EXPECT_EQ(all.back().id, "SCREEN_TUTO");
  std::set<std::string> ids;
  for (const auto& a : all) ids.insert(a.id);
  EXPECT_EQ(ids.size(), 26u);
  // Samples of the different icon sources: an item's picture, a banner, and a picture named after
  // the achievement itself.
  EXPECT_EQ(Achievements::PresentationOf("USE_FIRE").icon, "Art/Items/fire");
  EXPECT_EQ(Achievements::PresentationOf("WIN_CAVE").icon, "Art/Achievements/banner");
  EXPECT_EQ(Achievements::PresentationOf("WIN_TWO_MONSTER").icon, "Art/Achievements/win_two_monster");
  EXPECT_EQ(Achievements::PresentationOf("BROKE").howToTerm, "ACH_BROKE_HOWTO");
}

// SetSink takes ownership of the sink, so the calls go to a vector that the test owns and can read
// afterwards. That vector must live as long as calls can still arrive.
struct RecordingSink : IAnalyticsSink {
  std::vector<std::string>* calls;
  explicit RecordingSink(std::vector<std::string>* c) : calls(c) {}
  void LevelStart(int i) override { calls->push_back("start " + std::to_string(i)); }
  void LevelComplete(int i) override { calls->push_back("complete " + std::to_string(i)); }
};

TEST_F(AchievementRules, AnalyticsGoToTheSinkAndTheDesktopSinkOnlyLogs) {
  {
    // No sink has been set yet, so these calls reach the default one, whose only visible effect
    // here is the log. The block ends the capture before the recording sink is put in.
    engine::LogCapture log;
    AnalyticsEvents::LevelStart(4);
    AnalyticsEvents::LevelComplete(4);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].text, "Analytics: level 4 started.");
    EXPECT_EQ(log.Entries()[1].text, "Analytics: level 4 completed.");
  }
  std::vector<std::string> calls;
  AnalyticsEvents::SetSink(std::make_unique<RecordingSink>(&calls));
  AnalyticsEvents::LevelStart(0);
  AnalyticsEvents::LevelComplete(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"start 0", "complete 7"}));
}

// achievements.json in a data folder of its own.
class AchievementRecordFile : public SaveFolder {
 protected:
  // This override replaces the one in SaveFolder, so the base's cleanup has to be called by hand.
  void TearDown() override {
    SaveFolder::TearDown();
    base::StaticState::ResetAll();
  }
  // A new run of the game on the same folder.
  void Restart() {
    // Clears memory but leaves the file alone, so whatever is unlocked after Init was read from
    // the disk.
    Achievements::ResetStatics();
    Achievements::Init();
  }
  // Lists the copies set aside for one reason: "damaged" matches names that begin with
  // "achievements.json.damaged-", whatever follows the dash.
  std::vector<std::string> Kept(const std::string& why) const {
    std::vector<std::string> out;
    for (const std::string& n : Names())
      if (n.rfind(std::string("achievements.json.") + why + "-", 0) == 0) out.push_back(n);
    return out;
  }
};

TEST_F(AchievementRecordFile, UnlocksReachTheDiskAndAreReadAtTheNextStart) {
  Achievements::Init();
  EXPECT_EQ(Bytes("achievements.json"), "<none>");  // nothing written before the first unlock
  Achievements::Unlock("USE_ICE");
  Achievements::Unlock("FIRST_GRID");
  // USE_ICE was unlocked first, yet FIRST_GRID stands first: the file is written in the order of
  // the table. The comparison is byte for byte, so a change in spacing or key order fails too.
  EXPECT_EQ(Bytes("achievements.json"), R"({"version":1,"unlocked":["FIRST_GRID","USE_ICE"]})");
  EXPECT_EQ(Achievements::RecordPath(), PathOf("achievements.json"));
  Restart();
  EXPECT_EQ(Achievements::UnlockedIds(), (std::vector<std::string>{"FIRST_GRID", "USE_ICE"}));
  // Met again after the restart: already earned, so the file is not touched.
  Listener listener;
  Zuvo::EventDispatcher::Global().AddListener(&listener, &Listener::OnUnlocked);
  Achievements::Unlock("FIRST_GRID");
  EXPECT_TRUE(listener.heard.empty());
  Zuvo::EventDispatcher::Global().RemoveListener(&listener, &Listener::OnUnlocked);
  // The record is the only file in the folder, so neither the writes nor the restart left another
  // one behind.
  EXPECT_EQ(Names(), (std::vector<std::string>{"achievements.json"}));
}

TEST_F(AchievementRecordFile, ADamagedFileIsKeptAsideAndTheGameStartsWithNoneEarned) {
  const std::vector<std::string> damaged = {
      R"({"unlocked":["FIRST_GRID")",      // cut short
      R"(["FIRST_GRID"])",                 // not an object
      R"({"unlocked":"FIRST_GRID"})",      // not a list
      R"({"unlocked":["FIRST_GRID",7]})",  // an entry that is no id
      "\xff\xfe garbage",
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    // Removes the record and the kept copy of the previous round, so that the count of one below
    // belongs to this round alone.
    Clear();
    Put("achievements.json", bytes);
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(Achievements::UnlockedIds().empty());
    const std::vector<std::string> kept = Kept("damaged");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bytes(kept[0]), bytes);
    EXPECT_EQ(Bytes("achievements.json"), "<none>");
    // One error per damaged file, and it must name both the path that could not be read and the
    // copy where the old bytes now are.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Entries()[0].text.find(PathOf("achievements.json") + " cannot be read as a list of achievements"),
              std::string::npos);
    EXPECT_NE(log.Entries()[0].text.find(kept[0]), std::string::npos);
    // The game goes on: the next unlock writes a sound file and leaves the kept copy alone.
    Achievements::Unlock("BROKE");
    EXPECT_EQ(Bytes("achievements.json"), R"({"version":1,"unlocked":["BROKE"]})");
    // Checked again after the unlock, since writing the new record must not replace the player's
    // old bytes.
    EXPECT_EQ(Bytes(kept[0]), bytes);
  }
}

TEST_F(AchievementRecordFile, IdsOfALaterGameAreKeptAsTheyWere) {
  Put("achievements.json", R"({"unlocked":["WIN_ATLANTIS","BEATEN"],"version":3})");
  engine::LogCapture log;
  Restart();
  // An id that is not in the table is not reported as unlocked, but it is remembered, as the write
  // below shows.
  EXPECT_EQ(Achievements::UnlockedIds(), (std::vector<std::string>{"BEATEN"}));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  Achievements::Unlock("SAVY");
  // The known ids come first in table order, SAVY before BEATEN though it was earned later, and
  // the unknown one follows. The version is written as 1, not carried over from the 3 that was
  // read.
  EXPECT_EQ(Bytes("achievements.json"), R"({"version":1,"unlocked":["SAVY","BEATEN","WIN_ATLANTIS"]})");
}

TEST_F(AchievementRecordFile, AFailedWriteIsLoggedAndTriedAgainLater) {
  Achievements::Init();
  std::filesystem::create_directories(PathOf("achievements.json"));  // a folder where the file goes
  {
    engine::LogCapture log;
    Achievements::Unlock("USE_FIRE");
    EXPECT_TRUE(Achievements::IsUnlocked("USE_FIRE"));  // earned all the same
    ASSERT_EQ(log.Entries().size(), 2u);                // the unlock, then the failure
    EXPECT_EQ(log.Entries()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[1].text.rfind("Cannot write " + PathOf("achievements.json"), 0), 0u);
  }
  // With the folder out of the way the next attempt can succeed; no further unlock is needed to
  // trigger it.
  std::filesystem::remove_all(PathOf("achievements.json"));
  Achievements::Update(0.5f);  // not yet: once a second at most
  EXPECT_EQ(Bytes("achievements.json"), "<none>");
  // 0.5 and 0.6 add up to 1.1 seconds, past the one-second wait, so this call writes the record.
  Achievements::Update(0.6f);
  EXPECT_EQ(Bytes("achievements.json"), R"({"version":1,"unlocked":["USE_FIRE"]})");
}

TEST_F(AchievementRecordFile, ResetAllForgetsEverythingOnDiskToo) {
  Achievements::Init();
  Achievements::Unlock("MAX_HEART");
  Achievements::ResetAll();
  EXPECT_TRUE(Achievements::UnlockedIds().empty());
  // The restart is the real proof: had only memory been cleared, Init would bring MAX_HEART back
  // from the file.
  Restart();
  EXPECT_TRUE(Achievements::UnlockedIds().empty());
}

TEST(AchievementRecordText, RoundTrip) {
  const std::vector<std::string> ids = {"FIRST_GRID", "SCREEN_TUTO"};
  std::vector<std::string> back;
  std::string damage;
  ASSERT_TRUE(AchievementRecord::FromText(AchievementRecord::ToText(ids), back, damage));
  EXPECT_EQ(back, ids);
  // back still holds the two ids from the round trip, so finding it empty afterwards shows that
  // FromText replaces the list and does not append to it.
  EXPECT_TRUE(AchievementRecord::FromText(R"({"unlocked":[]})", back, damage));
  EXPECT_TRUE(back.empty());
  EXPECT_FALSE(AchievementRecord::FromText("", back, damage));
  EXPECT_FALSE(damage.empty());
}

}  // namespace
