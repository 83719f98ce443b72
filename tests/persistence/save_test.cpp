#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "persistence/save.h"
#include "save_folder.h"

namespace {
// A save just after the girl hero was chosen with a starting gold of 30, as the game writes it.
constexpr const char* kNewGirlGame =
    R"({"numMaxLifeItems":0,"map":{"currentWaypointIndex":0},"version":2,"gender":2,"levels":[],)"
    R"("items":{"_items":[],"_capacity":5},"rewards":[],"gold":30,"numMistakes":0,"numBeaten":0,)"
    R"("preferences":{"BoolValues":[],"IntValues":[],"FloatValues":[],"StringValues":[]}})";
}  // namespace

using SaveOnDisk = SaveFolder;

TEST_F(SaveOnDisk, ANewGirlGameIsWrittenByteForByteAndReadsBackToItsFields) {
  Save s;
  s.SetGender(Gender::Woman);
  s.SetGold(30);
  ASSERT_TRUE(s.Write());
  EXPECT_EQ(Bytes("save.json"), kNewGirlGame);  // compact UTF-8, no newline, keys in order

  Put("save.json", kNewGirlGame);
  Save read = Save::Read();
  EXPECT_EQ(read.Version(), 2);
  EXPECT_EQ(read.GetGender(), Gender::Woman);
  EXPECT_EQ(read.Gold(), 30);
  EXPECT_EQ(read.numMaxLifeItems, 0);
  EXPECT_EQ(read.map.currentWaypointIndex, 0);
  EXPECT_TRUE(read.Levels().empty());
  EXPECT_EQ(read.GetInventoryCopy().Capacity(), 5);
  EXPECT_EQ(read.GetInventoryCopy().Count(), 0);
  EXPECT_TRUE(read.GetRewardList().empty());
  EXPECT_EQ(read.numMistakes + read.numBeaten, 0);
  ASSERT_TRUE(read.Write());
  EXPECT_EQ(Bytes("save.json"), kNewGirlGame);
  EXPECT_FALSE(read.TakeNotice());
}

TEST_F(SaveOnDisk, WriteReadWriteGivesTheSameBytesAndFields) {
  Save s = PlayedSave();
  s.GetLevel("level \"quoted\" ü");  // escapes and UTF-8 survive
  s.AddReward(ItemID::Heart);
  s.AddReward(ItemID::Ice);  // duplicates keep their order
  s.GetPlayerPrefs().FloatValues.push_back({"volume", 0.1f});
  s.GetPlayerPrefs().BoolValues.push_back({"Options_Zen", true});
  ASSERT_TRUE(s.Write());
  const std::string once = Bytes("save.json");
  EXPECT_NE(once.find(R"({"id":"volume","value":0.1})"), std::string::npos);  // a float as written, not 0.10000000149

  Save read = Save::Read();
  ASSERT_TRUE(read.Write());
  EXPECT_EQ(Bytes("save.json"), once);
  EXPECT_EQ(read.GetRewardList(), (std::vector<ItemID>{ItemID::Ice, ItemID::Ice, ItemID::Heart, ItemID::Ice}));
  EXPECT_EQ(read.GetInventoryCopy().Items(), (std::vector<ItemID>{ItemID::Heart, ItemID::Fire}));
  EXPECT_EQ(read.GetInventoryCopy().Capacity(), 5);
  EXPECT_EQ(read.GetPlayerPrefs().FloatValues.at(0).value, 0.1f);
  EXPECT_TRUE(read.IsLevelDone("10x10_key"));
  EXPECT_EQ(read.map.currentWaypointIndex, 7);
  EXPECT_EQ(read.Gold(), 1234);
  EXPECT_EQ(read.MaxLife(), 8);
}

TEST_F(SaveOnDisk, NoFileIsANewGameAndNothingIsWritten) {
  const Save s = Save::Read();
  EXPECT_EQ(s.Version(), 2);
  EXPECT_EQ(s.Gold(), 10);
  EXPECT_EQ(s.GetGender(), Gender::None);  // the title offers no "continue"
  EXPECT_EQ(s.GetInventoryCopy().Capacity(), 5);
  EXPECT_EQ(s.map.currentWaypointIndex, 0);
  EXPECT_TRUE(s.Levels().empty());
  EXPECT_TRUE(Names().empty());
}

TEST_F(SaveOnDisk, AnOldVersionStartsANewGameWithTheOldFileKeptAsideAndLogged) {
  for (const char* version : {"1", "0", "-3"}) {
    Clear();
    const std::string old =
        std::string(R"({"version":)") + version + R"(,"gender":1,"gold":500,"levels":[{"id":"a","done":true}]})";
    Put("save.json", old);
    engine::LogCapture log;
    Save s = Save::Read();
    EXPECT_EQ(s.GetGender(), Gender::None) << version;
    EXPECT_EQ(s.Gold(), 10) << version;
    EXPECT_FALSE(s.IsLevelDone("a")) << version;
    EXPECT_EQ(s.Version(), 2) << version;
    EXPECT_FALSE(s.TakeNotice()) << version;  // no message to the player
    ASSERT_EQ(Aside("old").size(), 1u) << version;
    EXPECT_EQ(Bytes(Aside("old")[0]), old) << version;
    EXPECT_TRUE(log.Contains("kept as " + PathOf(Aside("old")[0]))) << version;
    ASSERT_TRUE(s.Write());
    EXPECT_EQ(Bytes(Aside("old")[0]), old) << version;  // the next write leaves it alone
    EXPECT_EQ(Bytes("save.json.bak"), "<none>") << version;
  }
}

TEST_F(SaveOnDisk, MissingKeysTakeNewGameValuesUnknownKeysAreIgnoredAndTheFileIsKeptAtTheFirstWrite) {
  const std::string handMade = R"({"gender":1,"gold":55,"levels":[{"id":"a","done":true,"stars":3}],"extra":{"x":1}})";
  Put("save.json", handMade);
  Save s = Save::Read();
  EXPECT_EQ(s.GetGender(), Gender::Man);
  EXPECT_EQ(s.Gold(), 55);
  EXPECT_TRUE(s.IsLevelDone("a"));
  EXPECT_EQ(s.Version(), 2);  // a missing version counts as the current one
  EXPECT_EQ(s.GetInventoryCopy().Capacity(), 5);
  EXPECT_EQ(s.numMistakes, 0);
  // Not a file as the game writes it: replaced, but kept aside first instead of becoming the backup.
  engine::LogCapture log;
  ASSERT_TRUE(s.Write());
  ASSERT_EQ(Aside("replaced").size(), 1u);
  EXPECT_EQ(Bytes(Aside("replaced")[0]), handMade);
  EXPECT_EQ(Bytes("save.json.bak"), "<none>");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  // From then on the file is the game's own, and the next write makes it the backup.
  const std::string first = Bytes("save.json");
  s.SetGold(56);
  ASSERT_TRUE(s.Write());
  EXPECT_EQ(Bytes("save.json.bak"), first);
  EXPECT_EQ(Aside("replaced").size(), 1u);
}

TEST(Save, LevelRecordsAreCreatedOnLookupAndStayStable) {
  Save s;
  EXPECT_FALSE(s.IsLevelDone("a"));
  EXPECT_TRUE(s.Levels().empty());  // IsLevelDone never creates a record
  Save::LevelSave& a = s.GetLevel("a");
  for (int i = 0; i < 100; ++i) s.GetLevel("level" + std::to_string(i));
  a.done = true;  // the reference survives the growth of the list
  EXPECT_TRUE(s.IsLevelDone("a"));
  EXPECT_EQ(&s.GetLevel("a"), &a);  // one record per id
  EXPECT_EQ(s.Levels().size(), 101u);
}

TEST(Save, OutOfRangeValuesAreClampedOnLoad) {
  Save s = Save::FromJson(engine::Json::parse(
      R"({"numMaxLifeItems":9,"gender":7,"gold":2147483647,"items":{"_items":[1,99,2],"_capacity":5},)"
      R"("map":{"currentWaypointIndex":-4},"numMistakes":-1,"levels":[{"id":"a","rank":77}],"rewards":[0,3,-2]})"));
  EXPECT_EQ(s.MaxLife(), 10);
  EXPECT_EQ(s.GetGender(), Gender::None);
  EXPECT_EQ(s.Gold(), Save::MAX_GOLD);
  EXPECT_EQ(s.GetInventoryCopy().Count(), 2);
  EXPECT_EQ(s.map.currentWaypointIndex, 0);
  EXPECT_EQ(s.numMistakes, 0);
  EXPECT_EQ(s.Levels().at(0).rank, Rank::None);
  EXPECT_EQ(s.GetRewardList(), std::vector<ItemID>{ItemID::Ice});
  EXPECT_EQ(Save::FromJson(engine::Json::parse(R"({"numMaxLifeItems":-1,"gold":-5})")).MaxLife(), 6);
  EXPECT_EQ(Save::FromJson(engine::Json::parse(R"({"gold":-5})")).Gold(), 0);
}

TEST(Save, MigrateDropsOnlySavesOlderThanVersionTwo) {
  for (int version : {1, 0, -1}) {
    Save old(version);
    old.SetGold(500);
    const Save migrated = Save::Migrate(old);
    EXPECT_EQ(migrated.Version(), 2) << version;
    EXPECT_EQ(migrated.Gold(), 10) << version;
  }
  for (int version : {2, 3}) {
    Save kept(version);
    kept.SetGold(500);
    EXPECT_EQ(Save::Migrate(kept).ToJson().dump(), kept.ToJson().dump()) << version;
  }
}

TEST(Save, GoldIsCappedWhenSetAndListenersHearTheStoredValue) {
  Save s;
  std::vector<int> heard;
  s.onGoldChanged.Subscribe([&](int gold) { heard.push_back(gold); });
  s.SetGold(100000);
  s.SetGold(-7);  // no lower bound here: callers stop at 0 themselves
  EXPECT_EQ(heard, (std::vector<int>{99999, -7}));
  EXPECT_EQ(s.Gold(), -7);
}

TEST(Save, RewardsCountRemoveOneAtATime) {
  Save s;
  EXPECT_FALSE(s.HasReward(ItemID::Fire));
  s.RemoveReward(ItemID::Fire);  // nothing there: nothing happens
  s.AddReward(ItemID::Fire);
  s.AddReward(ItemID::Ice);
  s.AddReward(ItemID::Fire);
  EXPECT_EQ(s.CountReward(ItemID::Fire), 2);
  s.RemoveReward(ItemID::Fire);
  EXPECT_EQ(s.CountReward(ItemID::Fire), 1);
  EXPECT_EQ(s.GetRewardList(), (std::vector<ItemID>{ItemID::Ice, ItemID::Fire}));  // the first one went
  EXPECT_TRUE(s.HasReward(ItemID::Fire));
  EXPECT_EQ(s.CountReward(ItemID::Thunder), 0);
  s.GetRewardList().clear();  // the list is the save's own
  EXPECT_FALSE(s.HasReward(ItemID::Ice));
}

TEST(Save, MaxLifeUpgradesStopAtTwo) {
  Save s;
  for (int i = 0; i < 3; ++i) s.AddMaxLifeItem();
  EXPECT_EQ(s.numMaxLifeItems, 2);
  EXPECT_EQ(s.MaxLife(), 10);
}

TEST(Save, CompletionCountsDoneRecordsOutOf120Truncated) {
  for (const auto& [done, percent] : {std::pair{0, 0}, {1, 0}, {119, 99}, {120, 100}, {121, 100}, {130, 108}}) {
    Save s;
    for (int i = 0; i < done; ++i) s.GetLevel("level" + std::to_string(i)).done = true;
    s.GetLevel("not done");
    EXPECT_EQ(s.GetCompletionPercent(), percent) << done;
  }
}

TEST(Save, AnInventoryCopyIsTheCallersUntilSetBack) {
  Save s;
  InventoryList bag = s.GetInventoryCopy();
  bag.Add(ItemID::Heart);
  EXPECT_EQ(s.GetInventoryCopy().Count(), 0);
  s.SetInventory(bag);
  bag.Add(ItemID::Ice);
  EXPECT_EQ(s.GetInventoryCopy().Items(), std::vector<ItemID>{ItemID::Heart});
}

TEST(Save, AFieldOfTheWrongTypeIsOneErrorAndKeepsANewGamesValue) {
  struct Case {
    const char* json;
    const char* field;  // named in the one error, or null for none
  } cases[] = {
      {R"({"levels":[{"id":"a","done":1}]})", "levels[0].done"},  // once an abort of every start
      {R"({"levels":[{"id":"a","done":"yes"}]})", "levels[0].done"},
      {R"({"levels":[{"id":"a","done":null}]})", nullptr},  // null is no value
      {R"({"levels":[{"id":"a"},{"id":7}]})", "levels[1].id"},
      {R"({"levels":[{"id":"a"},[1]]})", "levels[1]"},
      {R"({"gold":1e20})", "gold"},  // once an unchecked conversion
      {R"({"gold":2.5})", "gold"},
      {R"({"version":"2"})", "version"},
      {R"({"map":{"currentWaypointIndex":-1e300}})", "map.currentWaypointIndex"},
      {R"({"preferences":{"IntValues":[{"id":"x","value":1e20}]}})", "preferences.IntValues[0]"},
      {R"({"preferences":{"FloatValues":[{"id":"x","value":1e300}]}})", "preferences.FloatValues[0]"},
      {R"({"preferences":{"BoolValues":[{"id":"x","value":1}]}})", "preferences.BoolValues[0]"},
      {R"({"items":[1,2]})", "items"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const Save s = Save::FromJson(engine::Json::parse(c.json), "save.json");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.field ? 1 : 0) << c.json;
    if (c.field) {
      EXPECT_TRUE(log.Contains(std::string("save.json: \"") + c.field + "\"")) << c.json;
    }
    EXPECT_EQ(s.Gold(), 10) << c.json;
    EXPECT_FALSE(s.IsLevelDone("a")) << c.json;
    EXPECT_EQ(s.Version(), Save::LAST_SAVE_VERSION) << c.json;
  }
}
