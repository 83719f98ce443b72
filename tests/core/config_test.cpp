#include <gtest/gtest.h>

#include "core/config.h"
#include "core/cvar_list.h"
#include "core/level_description_registry.h"
#include "engine/log.h"
#include "engine/paths.h"

#include <filesystem>

TEST(Config, LinesFollowTheKeyColonValueRules) {
  struct Case {
    const char* text;
    const char* expected;  // value of "level", or the default "-"
  } cases[] = {
      {"level:5x5_coin", "5x5_coin"},
      {"level: 5x5_coin", " 5x5_coin"},  // nothing is trimmed
      {"level:5x5:coin", "5x5"},         // the value ends at the second colon
      {"level 5x5_coin", "-"},           // no colon: ignored
      {"level:", ""},                    // an empty value
      {"level:a\r\n\r\nlevel:b", "b"},   // a later line replaces, CRLF and blank lines
      {"other:x\nlevel :y", "-"},        // "level " is another key
  };
  for (const Case& c : cases) {
    core::Config config;
    config.Parse(c.text);
    EXPECT_EQ(config.GetString("level", "-"), c.expected) << c.text;
  }
}

TEST(Config, ALineWithoutAColonIsOneErrorNamingTheLine) {
  core::Config config;
  engine::LogCapture log;
  config.Parse("a:1\r\n\r\nlevel 5x5\nb:2\n", "config.txt");
  EXPECT_EQ(config.GetString("b", "-"), "2");
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("config.txt:3: expected \"key:value\""));  // CRLF ends one line, not two
}

TEST(CVarList, NumbersOutOfTheirFieldsRangeOrTypeAreRefused) {
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"initialGold": 1e20})", "initialGold"},  // once an unchecked conversion
      {R"({"initialGold": -5})", "initialGold"},
      {R"({"monsterDamage": 1.5})", "monsterDamage"},  // once truncated without a word
      {R"({"chestMaxPenalty": 2147483648})", "chestMaxPenalty"},
      {R"({"dropChanceEachPeriod": 2})", "dropChanceEachPeriod"},
      {R"({"dropPeriod": 0})", "dropPeriod"},          // a period of nothing would loop for ever
      {R"({"winAnimDelay": 1e300})", "winAnimDelay"},  // beyond float range
      {R"({"noDropBeforeTime": [1, 2, 1e39, 4]})", "noDropBeforeTime"},
      {R"({"gridNumberColor": [0, 0, 2, 1]})", "gridNumberColor"},
  };
  for (const Case& c : cases) {
    core::CVarList vars;
    const core::CVarList defaults;
    engine::LogCapture log;
    EXPECT_TRUE(vars.ReadFrom(engine::Json::parse(c.json), "Tweak.json"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.json;
    EXPECT_TRUE(log.Contains(std::string("Tweak.json: \"") + c.field + "\" must be")) << c.json;
    EXPECT_EQ(vars.initialGold, defaults.initialGold);
    EXPECT_EQ(vars.monsterDamage, defaults.monsterDamage);
    EXPECT_EQ(vars.chestMaxPenalty, defaults.chestMaxPenalty);
    EXPECT_EQ(vars.noDropBeforeTime, defaults.noDropBeforeTime);
    EXPECT_EQ(vars.dropPeriod, defaults.dropPeriod);
    EXPECT_EQ(vars.gridNumberColor.b, defaults.gridNumberColor.b);
  }
}

TEST(CVarList, WidthsMapToTheirColumnAndOthersToTheFirst) {
  const std::pair<int, int> cases[] = {{5, 0}, {10, 1}, {15, 2}, {20, 3}, {12, 0}, {0, 0}};
  for (auto [w, i] : cases) EXPECT_EQ(core::CVarList::IndexFromGridWidth(w), i) << w;
}

TEST(CVarList, MissingFieldsKeepDefaultsAndBadFieldsAreReported) {
  core::CVarList vars;
  engine::LogCapture log;
  vars.ReadFrom(
      engine::Json::parse(R"({"initialGold": 55, "dropLifeTime": [1, 2, 3], "gridNumberColor": "#ff000080"})"),
      "Tweak.json");
  EXPECT_EQ(vars.initialGold, 55);
  EXPECT_EQ(vars.monsterDamage, 1);               // absent: default
  EXPECT_FLOAT_EQ(vars.GetDropLifeTime(20), 10);  // wrong shape: default, with an error
  EXPECT_TRUE(log.Contains("Tweak.json: \"dropLifeTime\""));
  EXPECT_FLOAT_EQ(vars.gridNumberColor.r, 1);
  EXPECT_NEAR(vars.gridNumberColor.a, 128 / 255.0f, 1e-6);
}

TEST(CVarList, AMissingOrMalformedFileIsOneErrorAndTheDefaults) {
  int run = 0;
  // Missing, malformed, and a number too large for JSON (once an abort: only syntax errors were caught).
  for (const char* contents : {static_cast<const char*>(nullptr), "{ not json", "{\"initialGold\": 1e400}"}) {
    const std::string dir = testing::TempDir() + "/tweak_" + std::to_string(run++);
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir + "/Tweak.json");
    if (contents) engine::WriteWholeFileAtomic(dir + "/Tweak.json", contents);
    const std::string saved = engine::Paths::ContentRoot();
    engine::Paths::SetContentRoot(dir);
    core::CVarList::Reset();
    engine::LogCapture log;
    core::CVarList* vars = core::CVarList::Get();
    ASSERT_NE(vars, nullptr);
    EXPECT_EQ(vars->chestMaxPenalty, 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Tweak.json"));
    engine::Paths::SetContentRoot(saved);
    core::CVarList::Reset();
  }
}

TEST(CVarList, TheShippedTuningReadsWithoutComplaint) {
  core::CVarList::Reset();
  engine::LogCapture log;
  core::CVarList* vars = core::CVarList::Get();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(vars->initialGold, 30);
  core::CVarList::Reset();
}

TEST(LevelDescriptionRegistry, UnequalListsUseTheShorterAndAMissingNameIsAnError) {
  core::LevelDescriptionRegistry registry;
  engine::LogCapture log;
  registry.ReadFrom(engine::Json::parse(R"({"descriptionNames": ["a", "b"], "descriptions": [{"thumbnail": "t"}]})"),
                    "descriptionRegistry.json");
  EXPECT_TRUE(log.Contains("2 names for 1 descriptions"));
  registry.Init();
  ASSERT_NE(registry.Find("A"), nullptr);  // looked up in lower case
  EXPECT_EQ(registry.Find("A")->thumbnail, "t");
  log.Clear();
  EXPECT_EQ(registry.Find("b"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(LevelDescriptionRegistry, EntriesOfTheWrongTypeAreReportedAndKeepTheirPlace) {
  core::LevelDescriptionRegistry registry;
  engine::LogCapture log;
  registry.ReadFrom(engine::Json::parse(R"({"descriptionNames": [5, "b", "c"],
      "descriptions": [{"thumbnail": "a"}, 7, {"thumbnail": 3, "animation": "anim"}]})"),
                    "descriptionRegistry.json");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("\"descriptionNames[0]\" must be a string"));
  EXPECT_TRUE(log.Contains("\"descriptions[1]\" must be an object"));
  EXPECT_TRUE(log.Contains("\"descriptions[2].thumbnail\" must be a string"));
  registry.Init();
  ASSERT_NE(registry.Find("c"), nullptr);  // "c" still pairs with the third description
  EXPECT_EQ(registry.Find("c")->animation, "anim");
}

TEST(LevelDescriptionRegistry, AMalformedRecordIsReported) {
  core::LevelDescriptionRegistry registry;
  engine::LogCapture log;
  EXPECT_FALSE(registry.ReadFrom(engine::Json::parse("[1, 2]"), "descriptionRegistry.json"));
  EXPECT_TRUE(log.Contains("descriptionRegistry.json"));
}
