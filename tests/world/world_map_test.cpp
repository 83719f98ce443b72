// The plain model: directions, the resolution of direction links, the lookups.
#include <gtest/gtest.h>

#include "world/world_map.h"

namespace {
// Builds a waypoint from a position and its links, all that the direction tests need; the other
// fields keep their defaults.
WaypointData At(float x, float y, std::vector<int> links = {}) {
  WaypointData w;
  w.position = {x, y};
  w.links = std::move(links);
  return w;
}
}  // namespace

// Up is positive y. Off the diagonals the longer axis wins, so (4, -0.9) is Right. On them the
// upper two go sideways and the lower two go Down, and a zero offset has no direction.
TEST(MapDirections, FourWayRuleSplitsTheDiagonals) {
  struct Case {
    float x, y;
    MapDirection want;
  } cases[] = {
      {0, 1, MapDirection::Up},        {0, -1, MapDirection::Down}, {-1, 0, MapDirection::Left},
      {1, 0, MapDirection::Right},     {1, 1, MapDirection::Right}, {-1, 1, MapDirection::Left},
      {-1, -1, MapDirection::Down},    {1, -1, MapDirection::Down}, {0.2f, 3, MapDirection::Up},
      {4, -0.9f, MapDirection::Right}, {0, 0, MapDirection::None},
  };
  for (const Case& c : cases) EXPECT_EQ(DirectionOf(c.x, c.y), c.want) << c.x << "," << c.y;
  EXPECT_EQ(OppositeDirection(MapDirection::Left), MapDirection::Right);
  EXPECT_EQ(OppositeDirection(MapDirection::Up), MapDirection::Down);
}

// Only 0 and 5 list links, yet 1, 2 and 3 get a way back. From 0 to 1 the offset is (-2, 0.5), so
// 0 gets Left = 1 and 1 gets Right = 0.
TEST(MapDirections, ResolvingLinksFillsBothEndsFromThePositions) {
  //        3
  //        |
  //  1 --- 0 --- 2      4 stands on 0; 5 lies right of 0 beyond 2
  std::vector<WaypointData> w{At(0, 0, {1, 2, 3, 4}), At(-2, 0.5f), At(2, -0.5f), At(0.3f, 2), At(0, 0), At(5, 0, {0})};
  w[1].SetLink(MapDirection::Up, 5);  // stale: resolving starts from nothing
  ResolveDirectionLinks(w);
  EXPECT_EQ(w[0].Link(MapDirection::Left), 1);
  EXPECT_EQ(w[0].Link(MapDirection::Up), 3);
  EXPECT_EQ(w[1].Link(MapDirection::Right), 0);
  EXPECT_EQ(w[1].Link(MapDirection::Up), NO_LINK);
  EXPECT_EQ(w[3].Link(MapDirection::Down), 0);
  EXPECT_EQ(w[2].Link(MapDirection::Left), 0);
  // Two waypoints on one spot are not linked.
  EXPECT_EQ(w[4].directionLinks, (std::array<int, 5>{NO_LINK, NO_LINK, NO_LINK, NO_LINK, NO_LINK}));
  // 5 is resolved after 0, so its link replaces 0's link right to 2; 2 still points back at 0.
  EXPECT_EQ(w[0].Link(MapDirection::Right), 5);
  EXPECT_EQ(w[5].Link(MapDirection::Left), 0);
  EXPECT_EQ(w[2].Link(MapDirection::Left), 0);
}

// The bad entries 7 and -1 come before the good one, so this also shows that skipping them does
// not end the work on the list.
TEST(MapDirections, LinksOutsideTheListAreSkipped) {
  std::vector<WaypointData> w{At(0, 0, {7, -1, 1}), At(1, 0)};
  ResolveDirectionLinks(w);
  EXPECT_EQ(w[0].Link(MapDirection::Right), 1);
  WorldMap map(w);
  EXPECT_EQ(map.Neighbour(0, MapDirection::Right), 1);
  EXPECT_EQ(map.Neighbour(0, MapDirection::Up), -1);
  // An index outside the map gives -1 like a missing link, so callers need no range check of their
  // own.
  EXPECT_EQ(map.Neighbour(9, MapDirection::Right), -1);
  EXPECT_EQ(map.Neighbour(0, MapDirection::None), -1);
}

TEST(WorldMapIndex, TeleportersLevelsAndBannerNumbers) {
  auto make = [](WaypointTypeID type, BiomeID biome, std::string level) {
    WaypointData w;
    w.typeID = type;
    w.biome = biome;
    w.levelName = std::move(level);
    return w;
  };
  using T = WaypointTypeID;
  // The indices checked below are positions in this list: a is 2, b is 4, c is 6 and d is 7.
  WorldMap map({make(T::None, BiomeID::Village, ""), make(T::Teleporter, BiomeID::Village, ""),
                make(T::Level, BiomeID::Village, "a"), make(T::Shop, BiomeID::Village, ""),
                make(T::Level, BiomeID::Village, "b"), make(T::Teleporter, BiomeID::Plain, ""),
                make(T::Level, BiomeID::Plain, "c"), make(T::Level, BiomeID::Village, "d")});
  EXPECT_EQ(map.Teleporters(), (std::vector<int>{1, 5}));
  EXPECT_EQ(map.Levels(), (std::vector<int>{2, 4, 6, 7}));
  EXPECT_EQ(map.IndexOfLevel("c"), 6);
  EXPECT_EQ(map.IndexOfLevel("x"), -1);
  // Counted over consecutive levels of one biome: a shop between does not break the run,
  // a level of another biome does.
  EXPECT_EQ(map.LevelIndexInBiome(2), 0);
  EXPECT_EQ(map.LevelIndexInBiome(4), 1);
  EXPECT_EQ(map.LevelIndexInBiome(6), 0);
  // d is in the Village like a and b, but c of the Plain stands between, so its count restarts at
  // 0 instead of reaching 2.
  EXPECT_EQ(map.LevelIndexInBiome(7), 0);
  EXPECT_EQ(map.LevelIndexInBiome(3), -1);
}

TEST(QuestRecord, ConditionTermsAndNames) {
  EXPECT_STREQ(Quest::ConditionTextID(Quest::Condition::Timer), "quest_condition_timer");
  EXPECT_STREQ(Quest::ConditionTextID(Quest::Condition::Troll), "quest_condition_troll");
  EXPECT_STREQ(Quest::ConditionTextID(Quest::Condition::None), "quest_condition_default");
  // 9 matches none of the named conditions and must still give a usable text.
  EXPECT_STREQ(Quest::ConditionTextID(static_cast<Quest::Condition>(9)), "quest_condition_default");
  EXPECT_EQ(Quest::ConditionFromName("NoItem"), Quest::Condition::NoItem);
  // Names match by exact case; an unknown one gives no value rather than None.
  EXPECT_EQ(Quest::ConditionFromName("noitem"), std::nullopt);
  // The made-up name follows the part's place in the list, not the number of unnamed parts: the
  // third is dialog_03 although the second brought its own name.
  WaypointDialog d;
  d.AddPart();
  d.AddPart("other");
  d.AddPart();
  EXPECT_EQ(d.parts[0].textID, "dialog_01");
  EXPECT_EQ(d.parts[2].textID, "dialog_03");
}
