#include "audio/cross_fader.h"

#include <gtest/gtest.h>

using Zuvo::CrossFader;

TEST(CrossFader, FadeCoversTheSweepAtTheFullSweepRate) {
  CrossFader f;
  EXPECT_EQ(f.Channel1(), 1);
  EXPECT_FALSE(f.IsFading());
  f.FadeToChannel2(0.3f);
  f.Update(0.15f);
  EXPECT_NEAR(f.Channel2(), 0.5f, 1e-5);
  f.Update(0.15f);
  EXPECT_NEAR(f.Channel2(), 1, 1e-5);
  f.Update(1);  // held at the end, and still counted as fading until the next jump
  EXPECT_TRUE(f.IsFullChannel2());
  EXPECT_TRUE(f.IsFading());
  // Back from the end half-way: a fade started part-way keeps the full-sweep rate.
  f.FadeToChannel1(0.3f);
  f.Update(0.15f);
  EXPECT_NEAR(f.Channel1(), 0.5f, 1e-5);
  f.FadeToChannel2(0.3f);
  f.Update(0.15f);
  EXPECT_TRUE(f.IsFullChannel2());
}

TEST(CrossFader, ZeroOrNegativeDurationJumpsAndStopsFading) {
  for (float duration : {0.0f, -1.0f}) {
    CrossFader f;
    f.FadeToChannel2(duration);
    EXPECT_TRUE(f.IsFullChannel2());
    EXPECT_FALSE(f.IsFading());
    f.Update(0);  // a zero frame is no division by zero
    EXPECT_TRUE(f.IsFullChannel2());
    f.FadeToChannel1(duration);
    EXPECT_TRUE(f.IsFullChannel1());
    EXPECT_FALSE(f.IsFading());
  }
}
