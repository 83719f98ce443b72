#include <gtest/gtest.h>

#include "core/level_description_registry.h"
#include "map/game_state_map.h"

// Only the world's very last level leads to the ending, wherever the map's list puts it.
TEST(MapEndingRule, OnlyTheLastLevelOfTheWorldEndsTheJourney) {
  core::LevelDescriptionRegistry levels;
  levels.descriptionNames = {"5x5_coin", "20x20_monkey", "quest_20", "20x20_victory"};
  EXPECT_TRUE(GameStateMap::IsJourneyEnd("20x20_victory", &levels));
  for (const char* other : {"5x5_coin", "20x20_monkey", "quest_20", "", "20x20_VICTORY"})
    EXPECT_FALSE(GameStateMap::IsJourneyEnd(other, &levels)) << other;
  EXPECT_FALSE(GameStateMap::IsJourneyEnd("20x20_victory", nullptr));
  core::LevelDescriptionRegistry none;
  EXPECT_FALSE(GameStateMap::IsJourneyEnd("", &none));
}
