// The whole-puzzle solver on seeded sets of random puzzles, from sparse 20x20 ones (nearly
// always with several solutions) to 99x50, plus the spider level that line logic solves and
// the hard random 20x20 set. Every answer is checked: a unique solution must be the picture the clues
// came from, a "multiple" answer must hold two different grids that both fit the clues, and
// "no solution" is always wrong for clues taken from a picture.
//
//   bench_puzzle_solver --benchmark_counters_tabular=true
//
// Each set is solved once (one iteration); the counters give the time per puzzle: median, 90th
// percentile, maximum, and how many stayed undecided within the limit (10 s a puzzle, or the
// seconds in NONOQUEST_BENCH_TIME_LIMIT). The 30x30 set of density 0.4 is the stretch set: such
// puzzles are hard for every solver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "puzzle/clues.h"
#include "puzzle/grid_solver.h"
#include "puzzle_files.h"

namespace {

using puzzle::Clues;
using puzzle::GridData;
using puzzle::GridSolver;
using puzzle::SolveStatus;

double TimeLimit() {
  const char* text = std::getenv("NONOQUEST_BENCH_TIME_LIMIT");
  const double seconds = text ? std::atof(text) : 0.0;
  return seconds > 0 ? seconds : 10.0;
}

GridData RandomGrid(int width, int height, double density, uint32_t seed) {
  std::mt19937 rng(seed);
  std::bernoulli_distribution filled(density);
  GridData grid;
  grid.Alloc(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) grid.SetCell(x, y, filled(rng));
  return grid;
}

// Empty when the report is a correct answer for clues taken from `picture`.
std::string Verify(const puzzle::SolveReport& report, const Clues& clues, const GridData& picture) {
  switch (report.status) {
    case SolveStatus::Unique:
      if (report.solutions.size() != 1) return "unique without one solution";
      if (!(report.solutions[0] == picture)) return "a unique solution that is not the picture";
      return {};
    case SolveStatus::Multiple:
      if (report.solutions.size() != 2) return "multiple without two solutions";
      if (report.solutions[0] == report.solutions[1]) return "multiple with the same grid twice";
      for (const GridData& s : report.solutions)
        if (!(Clues::FromGrid(s) == clues)) return "multiple with a grid that does not fit";
      return {};
    case SolveStatus::NoSolution: return "no solution, yet the picture fits";
    case SolveStatus::Undecided: return {};
  }
  return "unknown status";
}

void SolveSet(benchmark::State& state, int width, int height, double density, int count, uint32_t seedBase) {
  std::vector<GridData> pictures;
  std::vector<Clues> clues;
  for (int i = 0; i < count; ++i) {
    pictures.push_back(RandomGrid(width, height, density, seedBase + static_cast<uint32_t>(i)));
    clues.push_back(Clues::FromGrid(pictures.back()));
  }
  puzzle::SolveOptions options;
  options.timeLimitSeconds = TimeLimit();
  std::vector<double> ms;
  int unique = 0, multiple = 0, undecided = 0;
  for (auto _ : state) {
    ms.clear();
    unique = multiple = undecided = 0;
    for (int i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const auto report = GridSolver::Solve(clues[static_cast<size_t>(i)], options);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (const std::string wrong = Verify(report, clues[static_cast<size_t>(i)], pictures[static_cast<size_t>(i)]);
          !wrong.empty())
        return state.SkipWithError(("puzzle " + std::to_string(i) + ": " + wrong).c_str());
      unique += report.status == SolveStatus::Unique;
      multiple += report.status == SolveStatus::Multiple;
      undecided += report.status == SolveStatus::Undecided;
    }
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["max_ms"] = ms.back();
  state.counters["unique"] = unique;
  state.counters["multiple"] = multiple;
  state.counters["undecided"] = undecided;
  state.SetLabel(std::to_string(count) + " of " + std::to_string(width) + "x" + std::to_string(height) + ", density " +
                 std::to_string(density).substr(0, 4));
}

// name, width, height, density, count, seed base
#define SOLVER_SET(NAME, W, H, D, COUNT, SEED)                                       \
  void BM_##NAME(benchmark::State& state) { SolveSet(state, W, H, D, COUNT, SEED); } \
  BENCHMARK(BM_##NAME)->Unit(benchmark::kMillisecond)->Iterations(1)

SOLVER_SET(Random20x20_d030, 20, 20, 0.30, 50, 3000);
SOLVER_SET(Random20x20_d050, 20, 20, 0.50, 50, 5000);
SOLVER_SET(Random20x20_d060, 20, 20, 0.60, 50, 6000);
SOLVER_SET(Random25x25_d050, 25, 25, 0.50, 25, 25000);
SOLVER_SET(Random30x30_d050, 30, 30, 0.50, 25, 30000);
SOLVER_SET(Random45x45_d060, 45, 45, 0.60, 10, 45000);
SOLVER_SET(Random60x60_d060, 60, 60, 0.60, 10, 60000);
SOLVER_SET(Random99x50_d062, 99, 50, 0.62, 5, 99000);
// The hard random 20x20 set of the tool's benchmark (every cell a coin toss).
SOLVER_SET(HardRandom20x20, 20, 20, 0.50, 101, 1000);
SOLVER_SET(Stretch30x30_d040, 30, 30, 0.40, 10, 34000);

// The 20x20 spider level, which line logic solves as every level must: the solver's fast path.
void BM_LineSolvableSpider20x20(benchmark::State& state) {
  GridData grid;
  std::string error;
  if (!puzzle_tool::ReadDesign(std::string(NONOQUEST_CONTENT_DIR) + "/Levels/20x20_giant_spider/picture.pxl", grid,
                               error))
    return state.SkipWithError(error.c_str());
  const Clues clues = Clues::FromGrid(grid);
  for (auto _ : state) {
    const auto report = GridSolver::Solve(clues);
    if (report.status != SolveStatus::Unique || !report.lineSolvable)
      state.SkipWithError("the spider should be line-solvable");
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_LineSolvableSpider20x20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
