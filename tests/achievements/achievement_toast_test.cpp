// The toast's queue: one unlock at a time, sliding in, held, sliding out, then the next.
#include <gtest/gtest.h>

#include "achievements/achievement_toast.h"

namespace {

using Q = AchievementToastQueue;

TEST(AchievementToastQueue, ShowsEachUnlockInTurnForItsTime) {
  Q q;
  EXPECT_FALSE(q.Update(0.1f));
  EXPECT_EQ(q.Shown(), 0.0f);
  q.Push("USE_ICE");
  q.Push("BROKE");
  q.Push("USE_ICE");  // already waiting: once is enough
  EXPECT_EQ(q.Waiting(), 2u);
  EXPECT_TRUE(q.Update(0.016f));
  EXPECT_EQ(q.Current(), "USE_ICE");
  q.Push("USE_ICE");  // showing: not again
  EXPECT_EQ(q.Waiting(), 1u);
  q.Update(Q::SLIDE_SECONDS / 2);
  EXPECT_NEAR(q.Shown(), 0.5f, 1e-4f);
  q.Update(Q::SLIDE_SECONDS / 2);
  q.Update(Q::HOLD_SECONDS);
  EXPECT_EQ(q.Shown(), 1.0f);
  q.Update(Q::SLIDE_SECONDS * 3 / 4);
  EXPECT_NEAR(q.Shown(), 0.25f, 1e-3f);
  EXPECT_TRUE(q.Update(Q::SLIDE_SECONDS));
  EXPECT_EQ(q.Current(), "BROKE");
  EXPECT_EQ(q.Shown(), 0.0f);  // the next starts from hidden
  EXPECT_TRUE(q.Update(Q::SHOW_SECONDS));
  EXPECT_EQ(q.Current(), "");
  EXPECT_FALSE(q.Update(1));
}

}  // namespace
