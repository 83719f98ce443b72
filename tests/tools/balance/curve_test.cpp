#include <gtest/gtest.h>

#include <vector>

#include "balance_curve.h"

TEST(BalanceCurve, RunningMedianFollowsTheRiseAndIgnoresOneOutlier) {
  const std::vector<double> values{1, 2, 3, 40, 5, 6, 7};
  EXPECT_EQ(balance::RunningMedian(values, 1), (std::vector<double>{1.5, 2, 3, 5, 6, 6, 6.5}));
  EXPECT_EQ(balance::RunningMedian({}, 2), std::vector<double>{});
}

TEST(BalanceCurve, FlagsTheLevelFarFromItsFamily) {
  // Nine fights slowly harder, one of them far too hard; two bosses on their own curve; times
  // on target except one level twice as long.
  std::vector<balance::CurveInput> levels;
  const double wins[9] = {1.0, 0.98, 0.97, 0.96, 0.60, 0.94, 0.93, 0.92, 0.91};
  for (int i = 0; i < 9; ++i) levels.push_back({0, wins[i], i == 7 ? 200.0 : 100.0, 100});
  levels.insert(levels.begin() + 4, {1, 0.5, 100, 100});
  levels.push_back({1, 0.45, 100, 100});
  const std::vector<balance::CurvePoint> points = balance::FitCurve(levels, 2);
  ASSERT_EQ(points.size(), levels.size());
  for (size_t i = 0; i < levels.size(); ++i) {
    const bool outlier = i == 5 /* the hard fight */ || i == 8 /* the long one */;
    EXPECT_EQ(points[i].score > 1, outlier) << "level " << i << " score " << points[i].score;
  }
  // A family of nine is fitted three levels wide: the hard fight's neighbours are 0.96 and 0.94.
  EXPECT_NEAR(points[5].winOff, 0.60 - 0.94, 1e-9);
  EXPECT_NEAR(points[8].timeOff, 1.0, 1e-9);
  EXPECT_NEAR(points[4].winCurve, 0.475, 1e-9);  // the bosses only
}
