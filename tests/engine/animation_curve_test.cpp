#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, LinearHelperInterpolatesAndClampsOutsideItsKeys) {
  const AnimationCurve c = AnimationCurve::Linear(1, 10, 3, 20);
  struct Case {
    float t, expected;
  } cases[] = {{-5, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {2.9f, 19.5f}, {3, 20}, {100, 20}};
  for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-4f) << "t=" << k.t;
  EXPECT_FLOAT_EQ(c.Duration(), 2);
  EXPECT_FLOAT_EQ(c.StartTime(), 1);
  EXPECT_FLOAT_EQ(c.EndTime(), 3);
}

TEST(AnimationCurve, HermiteSegmentFollowsItsTangents) {
  // Flat tangents give the smooth-step shape: 0.5 in the middle, slow at both ends.
  AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
  // A steep start and a flat arrival overshoot the end value: the curve is not a lerp.
  AnimationCurve overshoot({{0, 0, 0, 4}, {1, 1, 0, 0}});
  EXPECT_NEAR(overshoot.Evaluate(0.75f), 1.03125f, 1e-6f);
  // Slope at the start matches the out tangent.
  const float h = 1e-3f;
  EXPECT_NEAR((overshoot.Evaluate(h) - overshoot.Evaluate(0)) / h, 4, 0.05f);
}

TEST(AnimationCurve, EmptySingleAndOutOfOrderKeys) {
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve().Duration(), 0);
  EXPECT_EQ(AnimationCurve::Constant(7).Evaluate(-1), 7);
  EXPECT_EQ(AnimationCurve::Constant(7).Evaluate(9), 7);
  EXPECT_EQ(AnimationCurve::Linear(2, 5, 2, 9).Keys().size(), 1u);  // same time: the later key wins

  AnimationCurve c;
  c.AddKey({2, 20, 0, 0});
  c.AddKey({0, 0, 0, 0});
  c.AddKey({1, 10, 0, 0});
  c.AddKey({1, 12, 0, 0});  // replaces the key at t=1
  c.MakeLinear();
  ASSERT_EQ(c.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(c.Keys()[1].value, 12);
  EXPECT_NEAR(c.Evaluate(0.5f), 6, 1e-4f);
  EXPECT_NEAR(c.Evaluate(1.5f), 16, 1e-4f);
}

TEST(AnimationCurve, InfiniteTangentIsAStepAndNanTimeReadsTheStart) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
  EXPECT_EQ(AnimationCurve::Linear(0, 3, 1, 4).Evaluate(std::nanf("")), 3);
}
