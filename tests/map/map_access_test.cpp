#include "map/map_access.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "waypoint_stop.h"

namespace {

// doorstep, gate, a, b, quest, c, shop | gate, d (next biome)
WorldMap Journey() {
  using T = WaypointTypeID;
  return WorldMap({Stop(T::None, "", BiomeID::Village), Stop(T::Teleporter, "", BiomeID::Village),
                   Stop(T::Level, "a", BiomeID::Village), Stop(T::Level, "b", BiomeID::Village),
                   Stop(T::Level, "q", BiomeID::Village, true), Stop(T::Level, "c", BiomeID::Village),
                   Stop(T::Shop, "", BiomeID::Village), Stop(T::Teleporter, "", BiomeID::Plain),
                   Stop(T::Level, "d", BiomeID::Plain)});
}

std::vector<int> Walkable(const MapAccess& access) {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(access.walkable.size()); ++i)
    if (access.walkable[i]) out.push_back(i);
  return out;
}

}  // namespace

TEST(MapAccess, TheWayOpensOneStoryLevelAtATimeAndQuestsNeverCloseIt) {
  const WorldMap map = Journey();
  struct Case {
    std::set<std::string> done;
    std::vector<int> walkable;
    size_t biomes;
  };
  const Case cases[] = {
      {{}, {0, 1, 2}, 1},                                 // a new save: only the first level
      {{"a"}, {0, 1, 2, 3}, 1},                           // its win opens the next level only
      {{"a", "b"}, {0, 1, 2, 3, 4, 5}, 1},                // then the quest and the level after it
      {{"a", "q"}, {0, 1, 2, 3, 4}, 1},                   // a won quest opens nothing beyond it
      {{"a", "b", "c"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2},  // shop, next biome's gate and level
      {{"b"}, {0, 1, 2, 3, 4, 5}, 1},                     // a level done stays open whatever came before
  };
  for (const Case& c : cases) {
    const MapAccess access = ComputeMapAccess(map, [&](const std::string& n) { return c.done.count(n) > 0; });
    EXPECT_EQ(Walkable(access), c.walkable) << c.done.size();
    EXPECT_EQ(access.accessibleBiomes.size(), c.biomes);
    for (int i = 1; i < map.Count(); ++i)
      EXPECT_EQ(access.unlocked[i] != 0, c.done.count(map.At(i).levelName) > 0) << i;
  }
}

TEST(MapAccess, TheHeroStartsOnTheSavedWaypointOnlyWhenItIsOpen) {
  const WorldMap map = Journey();
  const MapAccess access = ComputeMapAccess(map, [](const std::string& n) { return n == "a"; });
  EXPECT_EQ(StartingWaypoint(access, 3), 3);
  EXPECT_EQ(StartingWaypoint(access, 5), 0);
  EXPECT_EQ(StartingWaypoint(access, -1), 0);
  EXPECT_EQ(StartingWaypoint(access, 400), 0);
}

TEST(MapAccess, OnlyTheWorldsLastLevelEndsTheJourney) {
  const WorldMap map = Journey();
  EXPECT_TRUE(IsJourneyEnd(map, 8));
  for (int i : {-1, 0, 2, 7, 9}) EXPECT_FALSE(IsJourneyEnd(map, i)) << i;
}
