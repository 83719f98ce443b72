// The puzzle tool's solver and content lint: a uniqueness check of a 20x20 puzzle that line
// logic solves, the median over hard random 20x20 puzzles (density one half), and a lint of
// the game's content.
//
//   bench_puzzle_tool --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>

#include "content_lint.h"
#include "puzzle/grid_solver.h"
#include "puzzle_files.h"

namespace {

using puzzle::Clues;
using puzzle::GridData;
using puzzle::GridSolver;
using puzzle::SolveStatus;

const std::string kContent = NONOQUEST_CONTENT_DIR;

GridData LevelGrid(const std::string& level) {
  GridData grid;
  std::string error;
  if (!puzzle_tool::ReadDesign(kContent + "/Levels/" + level + "/picture.pxl", grid, error)) grid = GridData();
  return grid;
}

void BM_UniqueLineSolvable20x20(benchmark::State& state) {
  const GridData spider = LevelGrid("20x20_giant_spider");
  if (!spider.IsAllocated()) return state.SkipWithError("the spider level is missing");
  const Clues clues = Clues::FromGrid(spider);
  for (auto _ : state) {
    const auto report = GridSolver::Solve(clues);
    if (report.status != SolveStatus::Unique) state.SkipWithError("the spider should be unique");
    benchmark::DoNotOptimize(report);
  }
  state.SetLabel("20x20 giant spider, full uniqueness check");
}
BENCHMARK(BM_UniqueLineSolvable20x20)->Unit(benchmark::kMicrosecond);

GridData RandomGrid(unsigned seed) {
  std::mt19937 rng(seed);
  GridData grid;
  grid.Alloc(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) grid.SetCell(x, y, rng() % 2 == 1);
  return grid;
}

// Each iteration solves the same 101 random puzzles; the counters give the spread per puzzle.
void BM_HardRandom20x20(benchmark::State& state) {
  constexpr int kPuzzles = 101;
  std::vector<Clues> puzzles;
  for (int i = 0; i < kPuzzles; ++i) puzzles.push_back(Clues::FromGrid(RandomGrid(1000 + i)));
  std::vector<double> ms;
  int unique = 0, multiple = 0, undecided = 0;
  for (auto _ : state) {
    ms.clear();
    unique = multiple = undecided = 0;
    for (const Clues& clues : puzzles) {
      const auto start = std::chrono::steady_clock::now();
      const auto report = GridSolver::Solve(clues);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      unique += report.status == SolveStatus::Unique;
      multiple += report.status == SolveStatus::Multiple;
      undecided += report.status == SolveStatus::Undecided;
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["max_ms"] = ms.back();
  state.counters["unique"] = unique;
  state.counters["multiple"] = multiple;
  state.counters["undecided"] = undecided;
  state.SetLabel("101 random 20x20, density 0.5, time per iteration is all of them");
}
BENCHMARK(BM_HardRandom20x20)->Unit(benchmark::kMillisecond)->Iterations(3);

// The game's own content, linted as the tool does: every picture solved, every record, the
// registry, the titles and the drop tables checked.
void BM_LintContent(benchmark::State& state) {
  puzzle_tool::ToolOptions options;
  int levels = 0;
  for (auto _ : state) {
    std::ostringstream out;
    const auto summary = puzzle_tool::LintContent(kContent, options, out);
    if (summary.problems != 0) state.SkipWithError(("lint: " + out.str()).c_str());
    levels = summary.levels;
  }
  state.SetLabel(std::to_string(levels) + " levels, pictures and records checked");
}
BENCHMARK(BM_LintContent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
