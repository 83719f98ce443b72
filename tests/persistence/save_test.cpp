#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/paths.h"
#include "persistence/save.h"

TEST(Save, ANewGameWritesTheDocumentedKeysInOrder) {
  Save s;
  s.SetGender(Gender::Woman);
  s.SetGold(30);
  EXPECT_EQ(s.ToJson().dump(),
            R"({"numMaxLifeItems":0,"map":{"currentWaypointIndex":0},"version":2,"gender":2,"levels":[],)"
            R"("items":{"_items":[],"_capacity":5},"rewards":[],"gold":30,"numMistakes":0,"numBeaten":0,)"
            R"("preferences":{"BoolValues":[],"IntValues":[],"FloatValues":[],"StringValues":[]}})");
}

TEST(Save, ReadingBackGivesTheSameBytes) {
  Save s;
  s.GetLevel("5x5_coin").done = true;
  s.GetLevel("10x10_key");
  s.numMistakes = 4;
  s.AddReward(ItemID::Fire);
  s.GetPlayerPrefs().IntValues.push_back({"Options_Sound", 7});
  const std::string once = s.ToJson().dump();
  EXPECT_EQ(Save::FromJson(engine::Json::parse(once)).ToJson().dump(), once);
}

TEST(Save, LevelRecordsAreCreatedOnLookupAndStayStable) {
  Save s;
  EXPECT_FALSE(s.IsLevelDone("a"));
  EXPECT_TRUE(s.Levels().empty());  // IsLevelDone never creates a record
  Save::LevelSave& a = s.GetLevel("a");
  for (int i = 0; i < 100; ++i) s.GetLevel("level" + std::to_string(i));
  a.done = true;  // the reference survives the growth of the list
  EXPECT_TRUE(s.IsLevelDone("a"));
}

TEST(Save, OutOfRangeValuesAreClampedOnLoad) {
  const Save s = Save::FromJson(engine::Json::parse(
      R"({"numMaxLifeItems":9,"gender":7,"gold":2147483647,"items":{"_items":[1,99,2],"_capacity":5}})"));
  EXPECT_EQ(s.MaxLife(), 10);
  EXPECT_EQ(s.GetGender(), Gender::None);
  EXPECT_EQ(s.Gold(), Save::MAX_GOLD);
  EXPECT_EQ(s.GetInventoryCopy().Count(), 2);
  EXPECT_EQ(s.Version(), 2);  // a missing version counts as the current one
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
    if (c.field) EXPECT_TRUE(log.Contains(std::string("save.json: \"") + c.field + "\"")) << c.json;
    EXPECT_EQ(s.Gold(), 10) << c.json;
    EXPECT_FALSE(s.IsLevelDone("a")) << c.json;
    EXPECT_EQ(s.Version(), Save::LAST_SAVE_VERSION) << c.json;
  }
}

TEST(Save, AFileTheGameCannotReadStartsANewGameAndIsLeftInPlace) {
  const std::string dir = testing::TempDir() + "/save_unreadable";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::create_symlink("/dev/zero", dir + "/save.json");  // endless: once read until memory ran out
  const std::string saved = engine::Paths::DataFolder();
  engine::Paths::SetDataFolder(dir);
  Save::ResetPath();
  engine::LogCapture log;
  const Save s = Save::Read();
  EXPECT_EQ(s.Gold(), 10);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("save.json (not a regular file)"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/save.json"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/save.json.corrupt"));
  engine::Paths::SetDataFolder(saved);
  Save::ResetPath();
}

TEST(Save, ADamagedFileIsKeptAsideAndANewGameStarts) {
  const std::string dir = testing::TempDir() + "/save_damaged";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::WriteWholeFileAtomic(dir + "/save.json", "{\"gold\":");
  const std::string saved = engine::Paths::DataFolder();
  engine::Paths::SetDataFolder(dir);
  Save::ResetPath();
  Save::Init();
  ASSERT_EQ(Save::Path(), dir + "/save.json");
  engine::LogCapture log;
  const Save s = Save::Read();
  EXPECT_EQ(s.Gold(), 10);
  EXPECT_TRUE(std::filesystem::exists(dir + "/save.json.corrupt"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/save.json"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  engine::Paths::SetDataFolder(saved);
  Save::ResetPath();
}
