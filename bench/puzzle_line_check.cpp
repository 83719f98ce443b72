// The line check behind every greyed-out clue number, both ways: the enumeration of every
// compatible placement (the reference) and the dynamic programming over the masks (what the
// game calls), on the worst 20-cell lines, and one full re-check of a 20x20 board, which is
// what a single fill costs the level.
//
//   bench_puzzle_line_check --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <random>

#include "base/list_pool.h"
#include "puzzle/grid_data.h"
#include "puzzle/line_group_solver.h"

namespace {

using puzzle::GridData;
using puzzle::LineGroup;
using puzzle::LineGroupSolver;
using puzzle::PlayerLineMask;
using puzzle::Range;

struct LineCase {
  const char* name;
  std::vector<int> clue;
  PlayerLineMask mask;
  int groupIndex;
  LineGroup group;
};

PlayerLineMask Filled(std::initializer_list<int> cells) {
  PlayerLineMask mask;
  for (int c : cells) mask.SetFilled(c);
  return mask;
}

// Forced groups make the enumeration visit every compatible placement. Six groups of one with
// only the last cell known filled have 2002 placements, the most of any forced group on 20
// cells, and each pays a scan to the end of the line; seven with the first cell known have 1716.
// Ten groups of one are the most a 20-cell line holds: the most work for the dynamic programming.
const LineCase kCases[] = {
    {"six_ones_last_cell_filled", {1, 1, 1, 1, 1, 1}, Filled({19}), 5, {19, 1}},
    {"seven_ones_first_cell_filled", {1, 1, 1, 1, 1, 1, 1}, Filled({0}), 0, {0, 1}},
    {"ten_ones_first_cell_filled", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, Filled({0}), 0, {0, 1}},
};

template <bool Fast>
void BM_LineCheck(benchmark::State& state) {
  const LineCase& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  LineGroupSolver solver;
  bool result = false;
  for (auto _ : state) {
    result = Fast ? solver.IsGroupFinished(c.group, c.groupIndex, 20, c.clue, c.mask)
                  : solver.IsGroupFinishedByEnumeration(c.group, c.groupIndex, 20, c.clue, c.mask);
    benchmark::DoNotOptimize(result);
  }
  if (!result) state.SkipWithError("the case is meant to be a forced group");
}
BENCHMARK(BM_LineCheck<false>)->Name("LineCheck/enumeration")->DenseRange(0, 2);
BENCHMARK(BM_LineCheck<true>)->Name("LineCheck/fast")->DenseRange(0, 2);

// A 20x20 level mid-game: a random picture of density one half; most of its cells filled by the
// player, some empty cells locked as crosses.
struct Board {
  GridData solution;
  std::vector<uint8_t> filled, locked;  // [x + y * 20]
  explicit Board(double progress) {
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> u(0, 1);
    solution.Alloc(20, 20);
    filled.assign(400, 0);
    locked.assign(400, 0);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const bool good = u(rng) < 0.5;
        solution.SetCell(x, y, good);
        filled[x + y * 20] = good && u(rng) < progress;
        locked[x + y * 20] = !good && u(rng) < progress * 0.3;
      }
  }
};

// One re-check the way the level does it: every row and column, its groups scanned afresh,
// its masks built from the board, and every fully filled group asked whether it is proven.
template <bool Fast>
int RecheckBoard(const Board& board, LineGroupSolver& solver) {
  int finished = 0;
  Zuvo::PooledList<Range> groups;
  Zuvo::PooledList<int> sizes;
  for (int line = 0; line < 40; ++line) {
    const bool row = line < 20;
    const int i = row ? line : line - 20;
    row ? board.solution.GetHorizontalGroups(i, *groups) : board.solution.GetVerticalGroups(i, *groups);
    sizes->clear();
    for (const Range& g : *groups) sizes->push_back(g.Count());
    PlayerLineMask mask;
    for (int c = 0; c < 20; ++c) {
      const int cell = row ? c + i * 20 : i + c * 20;
      if (board.filled[static_cast<size_t>(cell)]) mask.SetFilled(c);
      if (board.locked[static_cast<size_t>(cell)]) mask.SetEmpty(c);
    }
    for (size_t g = 0; g < groups->size(); ++g) {
      const Range r = (*groups)[g];
      bool complete = true;
      for (int c = r.begin; c < r.end; ++c) complete &= !mask.CellCanBeEmpty(c);
      if (!complete) continue;
      const LineGroup group(r.begin, r.Count());
      const int index = static_cast<int>(g);
      finished += Fast ? solver.IsGroupFinished(group, index, 20, *sizes, mask)
                       : solver.IsGroupFinishedByEnumeration(group, index, 20, *sizes, mask);
    }
  }
  return finished;
}

template <bool Fast>
void BM_FullRecheck(benchmark::State& state) {
  const Board board(state.range(0) / 100.0);
  LineGroupSolver solver;
  int finished = 0;
  for (auto _ : state) benchmark::DoNotOptimize(finished = RecheckBoard<Fast>(board, solver));
  state.counters["groups_proven"] = finished;
  state.SetLabel("20x20, " + std::to_string(state.range(0)) + "% of the picture filled");
}
BENCHMARK(BM_FullRecheck<false>)
    ->Name("FullRecheck20x20/enumeration")
    ->Arg(70)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRecheck<true>)->Name("FullRecheck20x20/fast")->Arg(70)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
