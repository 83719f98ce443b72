#include "map/map_walker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Four waypoints in a row two units apart, a spur above the third, and two waypoints half a
// unit apart at the far end:
//
//            4
//            |
//   0 -- 1 -- 2 -- 3 -- 5 - 6
WorldMap RowMap() {
  std::vector<WaypointData> w(7);
  const MapPoint places[] = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {4, 2}, {8, 0}, {8.5f, 0}};
  for (size_t i = 0; i < w.size(); ++i) {
    w[i].typeID = WaypointTypeID::Level;
    w[i].position = places[i];
  }
  w[0].links = {1};
  w[1].links = {2};
  w[2].links = {3, 4};
  w[3].links = {5};
  w[5].links = {6};
  ResolveDirectionLinks(w);
  return WorldMap(std::move(w));
}

void RunUntilStanding(MapWalker& walker, int maxFrames = 2000) {
  for (int i = 0; i < maxFrames && (walker.IsWalking() || walker.Active() == MapWalker::NONE); ++i)
    walker.Update(1.0f / 60);
}

std::vector<int> Ahead(const MapWalker& w) { return w.Ahead(); }

}  // namespace

TEST(MapWalker, KeysWalkOneLinkAtConstantSpeedAndTheWaypointBecomesActiveOnTheSecondStandingFrame) {
  const WorldMap map = RowMap();
  MapWalker walker(map);
  walker.speed = 2;
  walker.Move(MapDirection::Left);  // no link that way
  EXPECT_FALSE(walker.IsWalking());
  walker.Move(MapDirection::Right);
  EXPECT_EQ(walker.Destination(), 1);
  walker.Update(0.5f);
  EXPECT_FLOAT_EQ(walker.HeroPosition().x, 1);
  EXPECT_TRUE(walker.FacesRight());
  walker.Move(MapDirection::Right);  // ignored while walking
  EXPECT_EQ(walker.Destination(), 1);
  walker.Update(0.6f);  // passes the waypoint: placed exactly on it
  EXPECT_FALSE(walker.IsWalking());
  EXPECT_FLOAT_EQ(walker.HeroPosition().x, 2);
  EXPECT_EQ(walker.Active(), MapWalker::NONE);  // the arrival is the first standing frame
  walker.Update(0.01f);
  EXPECT_EQ(walker.Active(), 1);
  walker.Move(MapDirection::Left);
  walker.Update(0.01f);
  EXPECT_EQ(walker.Active(), MapWalker::NONE);
  EXPECT_FALSE(walker.FacesRight());
}

TEST(MapWalker, ATapAheadGoesOnForwardAndATapBehindTurnsRound) {
  const WorldMap map = RowMap();
  MapWalker walker(map);
  walker.Move(MapDirection::Right);  // 0 -> 1
  walker.Update(0.2f);
  // Along the same line: on forward, without going back to 0 first.
  walker.Touch({6, 0}, 3);
  EXPECT_EQ(Ahead(walker), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(walker.Destination(), 3);
  // The waypoint just left: he turns round at once, from where he is.
  const float x = walker.HeroPosition().x;
  walker.Touch({0, 0}, 0);
  EXPECT_EQ(walker.Current(), 1);
  EXPECT_EQ(walker.Destination(), 0);
  EXPECT_EQ(Ahead(walker), (std::vector<int>{0}));
  walker.Update(0.1f);
  EXPECT_LT(walker.HeroPosition().x, x);
  RunUntilStanding(walker);
  EXPECT_EQ(walker.Active(), 0);
}

TEST(MapWalker, ATapThatNeedsTheOtherWayFirstWalksBackToTheWaypointLastReached) {
  const WorldMap map = RowMap();
  MapWalker walker(map);
  walker.PlaceOn(1);
  walker.Move(MapDirection::Right);  // 1 -> 2
  walker.Update(0.2f);
  walker.Touch({0, 0}, 0);
  EXPECT_EQ(Ahead(walker), (std::vector<int>{1, 0}));
  // The spur: on forward through 2, then up.
  walker.Touch({4, 2}, 4);
  EXPECT_EQ(Ahead(walker), (std::vector<int>{1, 2, 4}));
  RunUntilStanding(walker);
  EXPECT_EQ(walker.Active(), 4);
}

TEST(MapWalker, TouchRules) {
  const WorldMap map = RowMap();
  MapWalker walker(map);
  walker.touchDistance = 1;
  // Both 5 and 6 lie within reach of the tap: the later one in map order wins.
  EXPECT_EQ(walker.Touch({8.3f, 0.1f}, MapWalker::NONE), MapWalker::TouchResult::Walk);
  EXPECT_EQ(walker.Destination(), 6);
  RunUntilStanding(walker);
  // The hero's own waypoint: through its touch area it is used; by distance nothing happens.
  EXPECT_EQ(walker.Touch({8.5f, 0}, 6), MapWalker::TouchResult::UseCurrent);
  EXPECT_EQ(walker.Touch({8.5f, 0}, MapWalker::NONE), MapWalker::TouchResult::Walk);
  EXPECT_FALSE(walker.IsWalking());
  // Far from every waypoint: the tap points a direction from the hero.
  EXPECT_EQ(walker.Touch({3, 3}, MapWalker::NONE), MapWalker::TouchResult::Walk);
  EXPECT_EQ(walker.Destination(), 5);
  RunUntilStanding(walker);
  EXPECT_EQ(walker.Touch({5, -5}, MapWalker::NONE), MapWalker::TouchResult::Unused);  // no link down
}

TEST(MapWalker, ALockedWaypointIsNeverADestination) {
  const WorldMap map = RowMap();
  MapWalker walker(map);
  walker.SetWalkable(1, false);
  walker.Move(MapDirection::Right);
  EXPECT_FALSE(walker.IsWalking());
  walker.SetWalkable(1, true);
  walker.SetWalkable(3, false);
  walker.Touch({6, 0}, 3);
  EXPECT_FALSE(walker.IsWalking());
  // Locked waypoints on the way do not stop a route to an open one beyond them.
  walker.Touch({8, 0}, 5);
  EXPECT_EQ(Ahead(walker), (std::vector<int>{1, 2, 3, 5}));
}

TEST(MapWalker, TheNearestWaypointSwitchesHalfWay) {
  const WorldMap map = RowMap();
  MapWalker walker(map);
  walker.speed = 1;
  EXPECT_TRUE(walker.TakeNearestChanged());
  walker.Move(MapDirection::Right);
  walker.Update(0.5f);  // a quarter of the way
  EXPECT_EQ(walker.Nearest(), 0);
  EXPECT_FLOAT_EQ(walker.NearestRatio(), 0.5f);
  EXPECT_FALSE(walker.TakeNearestChanged());
  walker.Update(1.0f);  // three quarters
  EXPECT_EQ(walker.Nearest(), 1);
  EXPECT_FLOAT_EQ(walker.NearestRatio(), 0.5f);
  EXPECT_TRUE(walker.TakeNearestChanged());
}
