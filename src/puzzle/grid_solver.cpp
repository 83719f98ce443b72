#include "puzzle/grid_solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>

#include "puzzle/line_placements.h"
#include "puzzle/puzzle_limits.h"

namespace puzzle {

namespace {
constexpr int N = kMaxLineLength;

// A negative limit counts as none at all; a huge one as about a year (no overflow).
std::chrono::microseconds LimitOf(const SolveOptions& options) {
  const double seconds = options.timeLimitSeconds > 0 ? std::min(options.timeLimitSeconds, 3.2e7) : 0.0;
  return std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
}

// What is known of every cell, kept twice: by rows (bit x of row r, r = 0 at the top) and by
// columns (bit r of column x), so that each line is two words.
struct Board {
  uint32_t rowFilled[N] = {}, rowEmpty[N] = {};
  uint32_t colFilled[N] = {}, colEmpty[N] = {};
};

class Search {
 public:
  Search(const Clues& clues, const SolveOptions& options)
      : _clues(clues),
        _w(clues.width),
        _h(clues.height),
        _deadline(std::chrono::steady_clock::now() + LimitOf(options)) {}

  SolveReport Run() {
    Board board;
    _rounds = &_report.lineRounds;
    if (!Propagate(board, AllRows(), AllColumns())) return Finish(SolveStatus::NoSolution);
    _rounds = nullptr;
    if (IsComplete(board)) {
      _report.lineSolvable = true;
      Record(board);
      return Finish(SolveStatus::Unique);
    }
    if (!Probe(board)) return Finish(_timedOut ? SolveStatus::Undecided : SolveStatus::NoSolution);
    Explore(board);
    if (_timedOut) return Finish(SolveStatus::Undecided);
    const size_t found = _report.solutions.size();
    return Finish(found == 0 ? SolveStatus::NoSolution : found == 1 ? SolveStatus::Unique : SolveStatus::Multiple);
  }

  // Solves every line marked in `rows` and `columns`, and every line its changes touch, until
  // nothing changes. False on a contradiction.
  bool Propagate(Board& b, uint32_t rows, uint32_t columns) {
    while (rows | columns) {
      if (_rounds) ++*_rounds;
      uint32_t nextRows = 0, nextColumns = 0;
      for (; rows; rows &= rows - 1) {
        const int r = std::countr_zero(rows);
        uint32_t changed = 0;
        if (!SolveLine(_clues.rows[static_cast<size_t>(r)], _w, b.rowFilled[r], b.rowEmpty[r], changed)) return false;
        for (; changed; changed &= changed - 1) {
          const int x = std::countr_zero(changed);
          if (b.rowFilled[r] >> x & 1)
            b.colFilled[x] |= 1u << r;
          else
            b.colEmpty[x] |= 1u << r;
          nextColumns |= 1u << x;
        }
      }
      columns |= nextColumns;
      for (; columns; columns &= columns - 1) {
        const int x = std::countr_zero(columns);
        uint32_t changed = 0;
        if (!SolveLine(_clues.columns[static_cast<size_t>(x)], _h, b.colFilled[x], b.colEmpty[x], changed))
          return false;
        for (; changed; changed &= changed - 1) {
          const int r = std::countr_zero(changed);
          if (b.colFilled[x] >> r & 1)
            b.rowFilled[r] |= 1u << x;
          else
            b.rowEmpty[r] |= 1u << x;
          nextRows |= 1u << r;
        }
      }
      rows = nextRows;
    }
    return true;
  }

 private:
  static bool SolveLine(const std::vector<int>& clue, int length, uint32_t& filled, uint32_t& empty,
                        uint32_t& changed) {
    const auto d = LinePlacements::Deduce(length, clue.data(), static_cast<int>(clue.size()), filled, empty);
    if (!d.feasible) return false;
    const uint32_t cells = length == 32 ? ~0u : (1u << length) - 1;
    const uint32_t newFilled = ~d.canBeEmpty & cells, newEmpty = ~d.canBeFilled & cells;
    changed = (newFilled & ~filled) | (newEmpty & ~empty);
    filled |= newFilled;
    empty |= newEmpty;
    return true;
  }

  uint32_t AllRows() const { return _h == 32 ? ~0u : (1u << _h) - 1; }
  uint32_t AllColumns() const { return _w == 32 ? ~0u : (1u << _w) - 1; }
  uint32_t RowCells() const { return AllColumns(); }

  bool IsComplete(const Board& b) const {
    for (int r = 0; r < _h; ++r)
      if ((b.rowFilled[r] | b.rowEmpty[r]) != RowCells()) return false;
    return true;
  }

  bool OutOfTime() {
    // The clock is read on the first step and every 64th after it.
    if ((_steps++ & 63) == 0 && std::chrono::steady_clock::now() >= _deadline) _timedOut = true;
    return _timedOut;
  }

  static void SetCell(Board& b, int x, int r, bool filled) {
    if (filled) {
      b.rowFilled[r] |= 1u << x;
      b.colFilled[x] |= 1u << r;
    } else {
      b.rowEmpty[r] |= 1u << x;
      b.colEmpty[x] |= 1u << r;
    }
  }

  bool TryCell(const Board& b, int x, int r, bool filled, Board& out) {
    out = b;
    SetCell(out, x, r, filled);
    return Propagate(out, 1u << r, 1u << x);
  }

  // Tries both values of every open cell; a value that contradicts settles the other one.
  // Repeats while that settles anything. False on a contradiction (or when out of time).
  bool Probe(Board& b) {
    bool progress = true;
    Board trial;
    while (progress) {
      progress = false;
      for (int r = 0; r < _h; ++r) {
        for (uint32_t open = RowCells() & ~(b.rowFilled[r] | b.rowEmpty[r]); open; open &= open - 1) {
          if (OutOfTime()) return false;
          const int x = std::countr_zero(open);
          if (((b.rowFilled[r] | b.rowEmpty[r]) >> x & 1) != 0) continue;  // settled meanwhile
          const bool canFill = TryCell(b, x, r, true, trial);
          const bool canEmpty = TryCell(b, x, r, false, trial);
          if (!canFill && !canEmpty) return false;
          if (canFill && canEmpty) continue;
          SetCell(b, x, r, canFill);
          ++_report.probedCells;
          if (!Propagate(b, 1u << r, 1u << x)) return false;
          progress = true;
        }
      }
    }
    return true;
  }

  // The open cell of the line with the fewest open cells: the most constrained guess.
  void ChooseCell(const Board& b, int& bestX, int& bestR) const {
    int best = 1 << 30;
    for (int r = 0; r < _h; ++r) {
      const uint32_t open = RowCells() & ~(b.rowFilled[r] | b.rowEmpty[r]);
      const int n = std::popcount(open);
      if (n > 0 && n < best) best = n, bestR = r, bestX = std::countr_zero(open);
    }
    for (int x = 0; x < _w; ++x) {
      const uint32_t open = AllRows() & ~(b.colFilled[x] | b.colEmpty[x]);
      const int n = std::popcount(open);
      if (n > 0 && n < best) best = n, bestX = x, bestR = std::countr_zero(open);
    }
  }

  // Depth-first search over a propagated board; stops at the second solution.
  void Explore(const Board& b) {
    if (OutOfTime() || _report.solutions.size() >= 2) return;
    if (IsComplete(b)) return Record(b);
    int x = 0, r = 0;
    ChooseCell(b, x, r);
    ++_report.guesses;
    Board next;
    if (TryCell(b, x, r, true, next)) Explore(next);
    if (_report.solutions.size() >= 2 || _timedOut) return;
    if (TryCell(b, x, r, false, next)) Explore(next);
  }

  void Record(const Board& b) {
    GridData grid;
    grid.Alloc(_w, _h);
    for (int r = 0; r < _h; ++r)
      for (int x = 0; x < _w; ++x) grid.SetCell(x, _h - 1 - r, b.rowFilled[r] >> x & 1);
    _report.solutions.push_back(std::move(grid));
  }

  SolveReport Finish(SolveStatus status) {
    _report.status = status;
    _report.difficulty = _report.lineRounds + 10 * _report.probedCells + 100 * _report.guesses;
    return std::move(_report);
  }

  const Clues& _clues;
  int _w, _h;
  std::chrono::steady_clock::time_point _deadline;
  SolveReport _report;
  int* _rounds = nullptr;
  uint64_t _steps = 0;
  bool _timedOut = false;

  friend class puzzle::GridSolver;
};
}  // namespace

SolveReport GridSolver::Solve(const Clues& clues, const SolveOptions& options) {
  if (!clues.Problem().empty()) {
    SolveReport report;
    report.status = SolveStatus::NoSolution;
    return report;
  }
  return Search(clues, options).Run();
}

bool GridSolver::SolveByLineLogic(const Clues& clues, GridData* solution, int* rounds) {
  if (!clues.Problem().empty()) return false;
  SolveOptions options;
  Search search(clues, options);
  Board board;
  int count = 0;
  search._rounds = &count;
  const bool consistent = search.Propagate(board, search.AllRows(), search.AllColumns());
  if (rounds) *rounds = count;
  if (!consistent || !search.IsComplete(board)) return false;
  if (solution) {
    search.Record(board);
    *solution = search._report.solutions.front();
  }
  return true;
}

const char* StatusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::NoSolution: return "no solution";
    case SolveStatus::Unique: return "unique";
    case SolveStatus::Multiple: return "multiple solutions";
    case SolveStatus::Undecided: return "undecided";
  }
  return "?";
}

}  // namespace puzzle
