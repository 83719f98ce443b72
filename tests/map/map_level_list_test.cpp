#include <gtest/gtest.h>

#include "engine/log.h"
#include "map/game_state_map.h"

namespace {
struct Read {
  std::vector<GameStateMap::LevelChoice> choices;
  std::deque<Quest> quests;
  engine::LogCapture log;
  explicit Read(const char* json) {
    GameStateMap::ReadLevelList(engine::Json::parse(json), "Map/levels.json", choices, quests);
  }
};
}  // namespace

TEST(MapLevelList, AnEntryOfTheWrongShapeIsOneErrorAndTheOthersStay) {
  struct Case {
    const char* json;
    const char* error;
    size_t choices;
  } cases[] = {
      {R"({"levels": [{"level": 5, "biome": "Village"}, {"level": "b", "biome": "Plain"}]})",
       "\"levels[0].level\" must be a string", 1},  // once an abort when the map loaded
      {R"({"levels": [{"level": "a", "biome": ["Village"]}, {"level": "b", "biome": "Plain"}]})",
       "\"levels[0].biome\" must be a string", 1},
      {R"({"levels": [{"level": "a", "biome": "Moon"}, 3]})", "\"levels[0]\" needs a \"level\" name", 0},
      {R"({"levels": {"level": "a"}})", "without a \"levels\" list", 0},
  };
  for (const Case& c : cases) {
    Read r(c.json);
    EXPECT_EQ(r.choices.size(), c.choices) << c.json;
    EXPECT_TRUE(r.log.Contains(c.error)) << c.json;
    EXPECT_TRUE(r.log.Contains("Map/levels.json")) << c.json;
  }
}

TEST(MapLevelList, QuestNumbersAreRangeChecked) {
  Read r(R"({"levels": [
      {"level": "a", "biome": "Village", "quest": {"condition": "Timer", "timeLimit": 2147483647, "rewardGold": 5}},
      {"level": "b", "biome": "Village", "quest": {"condition": "Timer", "timeLimit": 90, "rewardGold": -1}}]})");
  ASSERT_EQ(r.quests.size(), 2u);
  EXPECT_EQ(r.log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(r.log.Contains("\"levels[0].quest.timeLimit\" must be a whole number from 0 to 86400"));
  EXPECT_TRUE(r.log.Contains("\"levels[1].quest.rewardGold\" must be"));
  EXPECT_EQ(r.quests[0].timeLimit, 0);
  EXPECT_EQ(r.quests[0].rewardGold, 5);
  EXPECT_EQ(r.quests[1].timeLimit, 90);
  EXPECT_EQ(r.quests[1].rewardGold, 0);
}
