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
      {"level: 5x5_coin", " 5x5_coin"},          // nothing is trimmed
      {"level:5x5:coin", "5x5"},                 // the value ends at the second colon
      {"level 5x5_coin", "-"},                   // no colon: ignored
      {"level:", ""},                            // an empty value
      {"level:a\r\n\r\nlevel:b", "b"},           // a later line replaces, CRLF and blank lines
      {"other:x\nlevel :y", "-"},                // "level " is another key
  };
  for (const Case& c : cases) {
    core::Config config;
    config.Parse(c.text);
    EXPECT_EQ(config.GetString("level", "-"), c.expected) << c.text;
  }
}

TEST(CVarList, WidthsMapToTheirColumnAndOthersToTheFirst) {
  const std::pair<int, int> cases[] = {{5, 0}, {10, 1}, {15, 2}, {20, 3}, {12, 0}, {0, 0}};
  for (auto [w, i] : cases) EXPECT_EQ(core::CVarList::IndexFromGridWidth(w), i) << w;
}

TEST(CVarList, MissingFieldsKeepDefaultsAndBadFieldsAreReported) {
  core::CVarList vars;
  engine::LogCapture log;
  vars.ReadFrom(engine::Json::parse(R"({"initialGold": 55, "dropLifeTime": [1, 2, 3], "gridNumberColor": "#ff000080"})"),
                "Tweak.json");
  EXPECT_EQ(vars.initialGold, 55);
  EXPECT_EQ(vars.monsterDamage, 1);                 // absent: default
  EXPECT_FLOAT_EQ(vars.GetDropLifeTime(20), 10);    // wrong shape: default, with an error
  EXPECT_TRUE(log.Contains("Tweak.json: \"dropLifeTime\""));
  EXPECT_FLOAT_EQ(vars.gridNumberColor.r, 1);
  EXPECT_NEAR(vars.gridNumberColor.a, 128 / 255.0f, 1e-6);
}

TEST(CVarList, AMissingOrMalformedFileIsOneErrorAndTheDefaults) {
  for (const char* contents : {static_cast<const char*>(nullptr), "{ not json"}) {
    const std::string dir = testing::TempDir() + "/tweak_" + (contents ? "bad" : "missing");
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

TEST(LevelDescriptionRegistry, AMalformedRecordIsReported) {
  core::LevelDescriptionRegistry registry;
  engine::LogCapture log;
  EXPECT_FALSE(registry.ReadFrom(engine::Json::parse("[1, 2]"), "descriptionRegistry.json"));
  EXPECT_TRUE(log.Contains("descriptionRegistry.json"));
}
