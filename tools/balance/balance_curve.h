#pragma once
// The difficulty curve the levels should follow, fitted on the run's own figures: a running
// median over map order, which follows the slow rise from biome to biome and ignores the few
// levels far from it, and each level's distance from it.
#include <vector>

namespace balance {

// The median of values[i - halfWindow .. i + halfWindow] (clipped at the ends) for every i.
std::vector<double> RunningMedian(const std::vector<double>& values, int halfWindow);

// One level's place against the curve.
struct CurvePoint {
  double winCurve = 0;   // the fitted win rate at this level
  double timeCurve = 0;  // the fitted median time at this level, in seconds
  double winOff = 0;     // win rate minus the curve (-0.2: 20 points harder than its neighbours)
  double timeOff = 0;    // median time over the curve's, minus 1 (0.5: half again as long)
  // How far off, in tolerances: the larger of |winOff| / WIN_TOLERANCE and
  // |ln(time / curve)| / ln(1 + TIME_TOLERANCE). Above 1 the level is off the curve.
  double score = 0;
};
constexpr double WIN_TOLERANCE = 0.10;
constexpr double TIME_TOLERANCE = 0.5;
constexpr int CURVE_HALF_WINDOW = 4;

// What the fit needs of a level.
struct CurveInput {
  int family = 0;  // levels are compared with their own family only (fights, bosses, chests)
  double winRate = 0;
  double seconds = 0;        // median time
  double targetSeconds = 1;  // the plan's median for the level's size: times are fitted as a ratio to it
};

std::vector<CurvePoint> FitCurve(const std::vector<CurveInput>& levels, int halfWindow = CURVE_HALF_WINDOW);

}  // namespace balance
