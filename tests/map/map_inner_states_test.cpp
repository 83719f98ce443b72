#include "map/map_inner_states.h"

#include <gtest/gtest.h>

#include <string>

TEST(MapInnerStates, ARequestWaitsForTheNextFrameAndOnlyTheLastOfAFrameCounts) {
  MapInnerStates states;
  std::string steps;
  states.onLeave = [&](MapInnerState s) { steps += std::string("-") + MapInnerStateName(s); };
  states.onEnter = [&](MapInnerState s) { steps += std::string("+") + MapInnerStateName(s); };
  states.Reset(MapInnerState::Navigation);
  EXPECT_EQ(states.Current(), MapInnerState::None);
  EXPECT_TRUE(states.Apply());
  EXPECT_EQ(steps, "-None+Navigation");
  steps.clear();
  states.Request(MapInnerState::Shop);
  states.Request(MapInnerState::Teleportation);
  EXPECT_EQ(states.Current(), MapInnerState::Navigation);
  EXPECT_TRUE(states.Apply());
  EXPECT_EQ(steps, "-Navigation+Teleportation");
  EXPECT_FALSE(states.Apply());
  states.Request(MapInnerState::Teleportation);
  EXPECT_FALSE(states.Apply());
}
