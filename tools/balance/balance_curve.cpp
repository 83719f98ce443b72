#include "balance_curve.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace balance {

std::vector<double> RunningMedian(const std::vector<double>& values, int halfWindow) {
  std::vector<double> result(values.size());
  const int n = static_cast<int>(values.size());
  std::vector<double> window;
  for (int i = 0; i < n; ++i) {
    window.assign(values.begin() + std::max(0, i - halfWindow), values.begin() + std::min(n, i + halfWindow + 1));
    std::sort(window.begin(), window.end());
    const size_t m = window.size();
    result[static_cast<size_t>(i)] = m % 2 ? window[m / 2] : (window[m / 2 - 1] + window[m / 2]) / 2;
  }
  return result;
}

std::vector<CurvePoint> FitCurve(const std::vector<CurveInput>& levels, int halfWindow) {
  std::vector<CurvePoint> points(levels.size());
  // Win rates within each family, in map order: a boss is measured against the other bosses.
  std::map<int, std::vector<size_t>> families;
  for (size_t i = 0; i < levels.size(); ++i) families[levels[i].family].push_back(i);
  for (const auto& [family, members] : families) {
    std::vector<double> wins;
    for (size_t i : members) wins.push_back(levels[i].winRate);
    // A family of a few members (the bosses) gets a narrower window, so that it still follows the rise.
    const int half = std::min(halfWindow, std::max(1, static_cast<int>(members.size()) / 8));
    const std::vector<double> curve = RunningMedian(wins, half);
    for (size_t k = 0; k < members.size(); ++k) points[members[k]].winCurve = curve[k];
  }
  // Times over every level, as a ratio to the size's target, so that a new size is no jump.
  std::vector<double> ratios;
  for (const CurveInput& l : levels) ratios.push_back(l.seconds / std::max(1e-9, l.targetSeconds));
  const std::vector<double> timeCurve = RunningMedian(ratios, halfWindow);
  for (size_t i = 0; i < levels.size(); ++i) {
    CurvePoint& p = points[i];
    p.timeCurve = timeCurve[i] * levels[i].targetSeconds;
    p.winOff = levels[i].winRate - p.winCurve;
    p.timeOff = timeCurve[i] > 0 ? ratios[i] / timeCurve[i] - 1 : 0;
    const double timeScore = std::abs(std::log1p(p.timeOff)) / std::log1p(TIME_TOLERANCE);
    p.score = std::max(std::abs(p.winOff) / WIN_TOLERANCE, timeScore);
  }
  return points;
}

}  // namespace balance
