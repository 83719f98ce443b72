#include "puzzle/grid_solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <unordered_map>

#include "puzzle/line_solver.h"

namespace puzzle {

namespace {
// A negative limit counts as none at all; a huge one as about a year (no overflow).
std::chrono::microseconds LimitOf(const SolveOptions& options) {
  const double seconds = options.timeLimitSeconds > 0 ? std::min(options.timeLimitSeconds, 3.2e7) : 0.0;
  return std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
}

// The search keeps one board and a trail of the cells it settled, so that a guess or a probe
// is taken back by resetting the cells set since its mark instead of copying the board.
class Search {
 public:
  Search(const Clues& clues, const SolveOptions& options)
      : _clues(clues),
        _w(clues.width),
        _h(clues.height),
        _cells(static_cast<size_t>(_w) * static_cast<size_t>(_h), kCellUnknown),
        _unknown(_w * _h),
        _dirty(static_cast<size_t>(_w + _h), 1),
        _probeStamp(_cells.size(), 0),
        _probeValue(_cells.size(), 0),
        _useBits(std::max(_w, _h) <= LineSolver::kMaxBitsLength),
        _filledBits(_useBits ? static_cast<size_t>(_w + _h) : 0, 0),
        _emptyBits(_useBits ? static_cast<size_t>(_w + _h) : 0, 0),
        _deadline(std::chrono::steady_clock::now() + LimitOf(options)) {}

  SolveReport Run() {
    if (!PropagateInRounds(_report.lineRounds)) return Finish(SolveStatus::NoSolution);
    if (_unknown == 0) {
      _report.lineSolvable = true;
      Record();
      return Finish(SolveStatus::Unique);
    }
    Explore();
    if (_report.solutions.size() >= 2) return Finish(SolveStatus::Multiple);
    if (_timedOut) return Finish(SolveStatus::Undecided);
    return Finish(_report.solutions.empty() ? SolveStatus::NoSolution : SolveStatus::Unique);
  }

  // Line logic from an empty board; true when it settles every cell.
  bool LineLogicOnly(GridData* solution, int* rounds) {
    int count = 0;
    const bool consistent = PropagateInRounds(count);
    if (rounds) *rounds = count;
    if (!consistent || _unknown != 0) return false;
    if (solution) {
      Record();
      *solution = _report.solutions.front();
    }
    return true;
  }

 private:
  // Lines 0 .. h-1 are the rows from the top, h .. h+w-1 the columns from the left.
  size_t CellOf(int line, int i) const {
    return line < _h ? static_cast<size_t>(line) * _w + static_cast<size_t>(i)
                     : static_cast<size_t>(i) * _w + static_cast<size_t>(line - _h);
  }
  int LineLength(int line) const { return line < _h ? _w : _h; }
  const std::vector<int>& ClueOf(int line) const {
    return line < _h ? _clues.rows[static_cast<size_t>(line)] : _clues.columns[static_cast<size_t>(line - _h)];
  }

  void MarkDirty(int line) {
    if (!_dirty[static_cast<size_t>(line)]) {
      _dirty[static_cast<size_t>(line)] = 1;
      _queue.push_back(line);
    }
  }

  // Settles a cell found by line `from`; the crossing line must look at it again.
  void Set(size_t cell, uint8_t value, int from) {
    _cells[cell] = value;
    _trail.push_back(static_cast<int>(cell));
    --_unknown;
    const int row = static_cast<int>(cell / static_cast<size_t>(_w)),
              column = static_cast<int>(cell % static_cast<size_t>(_w));
    if (_useBits) {
      auto& masks = value == kCellFilled ? _filledBits : _emptyBits;
      masks[static_cast<size_t>(row)] |= uint64_t{1} << column;
      masks[static_cast<size_t>(_h + column)] |= uint64_t{1} << row;
    }
    if (from != row) MarkDirty(row);
    if (from != _h + column) MarkDirty(_h + column);
  }

  void Assign(size_t cell, uint8_t value) { Set(cell, value, -1); }

  void Undo(size_t mark) {
    while (_trail.size() > mark) {
      const auto cell = static_cast<size_t>(_trail.back());
      if (_useBits) {
        const size_t row = cell / static_cast<size_t>(_w), column = cell % static_cast<size_t>(_w);
        auto& masks = _cells[cell] == kCellFilled ? _filledBits : _emptyBits;
        masks[row] &= ~(uint64_t{1} << column);
        masks[static_cast<size_t>(_h) + column] &= ~(uint64_t{1} << row);
      }
      _cells[cell] = kCellUnknown;
      _trail.pop_back();
      ++_unknown;
    }
  }

  bool SolveLine(int line) {
    if (_useBits) return SolveLineBits(line);
    const int n = LineLength(line);
    _line.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) _line[static_cast<size_t>(i)] = _cells[CellOf(line, i)];
    _before = _line;
    if (!_lineSolver.Solve(ClueOf(line), _line)) return false;
    for (int i = 0; i < n; ++i)
      if (_before[static_cast<size_t>(i)] == kCellUnknown && _line[static_cast<size_t>(i)] != kCellUnknown)
        Set(CellOf(line, i), _line[static_cast<size_t>(i)], line);
    return true;
  }

  // A line as two masks, solved without copying its cells out and back.
  bool SolveLineBits(int line) {
    const auto l = static_cast<size_t>(line);
    uint64_t filled = _filledBits[l], empty = _emptyBits[l];
    const uint64_t before = filled | empty;
    if (_report.guesses == 0) {
      // Before the first guess most line states are new: the cache would cost, not save.
      if (!LineSolver::SolveBits(ClueOf(line), LineLength(line), filled, empty) || (filled & empty) != 0) return false;
      return SetChanged(line, filled, empty, before);
    }
    const LineKey key{filled, empty, line};
    auto found = _lineCache.find(key);
    if (found == _lineCache.end()) {
      const bool ok = LineSolver::SolveBits(ClueOf(line), LineLength(line), filled, empty) && (filled & empty) == 0;
      if (_lineCache.size() >= kLineCacheSize) _lineCache.clear();
      found = _lineCache.emplace(key, ok ? std::pair{filled, empty} : std::pair{~uint64_t{0}, ~uint64_t{0}}).first;
    }
    filled = found->second.first;
    empty = found->second.second;
    if ((filled & empty) != 0) return false;
    return SetChanged(line, filled, empty, before);
  }

  bool SetChanged(int line, uint64_t filled, uint64_t empty, uint64_t before) {
    for (uint64_t changed = (filled | empty) & ~before; changed; changed &= changed - 1) {
      const int i = std::countr_zero(changed);
      Set(CellOf(line, i), (filled >> i & 1) ? kCellFilled : kCellEmpty, line);
    }
    return true;
  }

  // Solves the marked lines and every line their changes touch, until nothing changes, in the
  // order they were marked. False on a contradiction, with no line left marked.
  bool Propagate() {
    for (size_t next = 0; next < _queue.size(); ++next) {
      const int line = _queue[next];
      _dirty[static_cast<size_t>(line)] = 0;
      if (!SolveLine(line)) {
        for (size_t rest = next; rest < _queue.size(); ++rest) _dirty[static_cast<size_t>(_queue[rest])] = 0;
        _queue.clear();
        return false;
      }
    }
    _queue.clear();
    return true;
  }

  // The same in rounds, as a player goes over the grid: a round solves the marked rows, then
  // the marked columns (those the rows just touched included); `rounds` counts them.
  bool PropagateInRounds(int& rounds) {
    _queue.clear();
    while (std::find(_dirty.begin(), _dirty.end(), 1) != _dirty.end()) {
      ++rounds;
      for (int line = 0; line < _w + _h; ++line) {
        if (!_dirty[static_cast<size_t>(line)]) continue;
        _dirty[static_cast<size_t>(line)] = 0;
        if (!SolveLine(line)) {
          std::fill(_dirty.begin(), _dirty.end(), 0);
          _queue.clear();
          return false;
        }
      }
      _queue.clear();
    }
    return true;
  }

  bool OutOfTime() {
    // The clock is read on the first step and every 16th after it.
    if ((_steps++ & 15) == 0 && std::chrono::steady_clock::now() >= _deadline) _timedOut = true;
    return _timedOut;
  }

  bool Stopped() const { return _timedOut || _report.solutions.size() >= 2; }

  // Sets `cell` to `value` and propagates, leaves the board as it was, and says whether the
  // value is consistent with line logic; `settled` gets the number of cells it settled. A value
  // that completes the grid is a solution and is recorded. The settled cells are stamped; with
  // `agreeWith`, the cells that trial stamped alike are collected in `_agreed`.
  bool Try(size_t cell, uint8_t value, size_t& settled, uint64_t agreeWith = 0) {
    const size_t mark = _trail.size();
    Assign(cell, value);
    const bool ok = Propagate();
    settled = _trail.size() - mark;
    _agreed.clear();
    if (ok) {
      if (_unknown == 0) Record();
      ++_stamp;
      for (size_t t = mark + 1; t < _trail.size(); ++t) {
        const auto c = static_cast<size_t>(_trail[t]);
        if (agreeWith != 0 && _probeStamp[c] == agreeWith && _probeValue[c] == _cells[c])
          _agreed.emplace_back(c, _cells[c]);
        _probeStamp[c] = _stamp;
        _probeValue[c] = _cells[c];
      }
    }
    Undo(mark);
    return ok;
  }

  // Probing to a fixed point: both values of every open cell are tried with line logic. A value
  // that contradicts settles the other one; cells that both values settle alike are settled.
  // On return without contradiction, `_scoreFilled` and `_scoreEmpty` hold, for each open cell,
  // how many cells each of its values settles. False on a contradiction, or when the search
  // must stop.
  bool Settle() {
    if (!Propagate()) return false;
    bool changed = true;
    while (changed && _unknown > 0) {
      changed = false;
      for (size_t cell = 0; cell < _cells.size(); ++cell) {
        if (_cells[cell] != kCellUnknown) continue;
        if (OutOfTime() || Stopped()) return false;
        size_t filledSettles = 0, emptySettles = 0;
        const bool canFill = Try(cell, kCellFilled, filledSettles);
        if (Stopped()) return false;
        const bool canEmpty = Try(cell, kCellEmpty, emptySettles, canFill ? _stamp : 0);
        if (Stopped()) return false;
        if (!canFill && !canEmpty) return false;
        if (!canFill || !canEmpty) {
          ++_report.probedCells;
          Assign(cell, canFill ? kCellFilled : kCellEmpty);
          if (!Propagate()) return false;
          changed = true;
          continue;
        }
        if (!_agreed.empty()) {
          // Whichever value the cell takes, these cells follow alike.
          for (const auto& [c, value] : _agreed) Assign(c, value);
          _report.probedCells += static_cast<int>(_agreed.size());
          if (!Propagate()) return false;
          changed = true;
          continue;
        }
        _scoreFilled[cell] = static_cast<uint32_t>(filledSettles);
        _scoreEmpty[cell] = static_cast<uint32_t>(emptySettles);
      }
    }
    return true;
  }

  // The open cell whose two values together settle the most, and the value to try first.
  void ChooseBranch(size_t& cell, uint8_t& first) const {
    uint64_t best = 0;
    cell = _cells.size();
    for (size_t c = 0; c < _cells.size(); ++c) {
      if (_cells[c] != kCellUnknown) continue;
      const uint64_t score = (uint64_t{_scoreFilled[c]} + 1) * (uint64_t{_scoreEmpty[c]} + 1);
      if (cell == _cells.size() || score > best) best = score, cell = c;
    }
    // Until a solution turns up, the value that settles fewer cells leaves more room, so more
    // solutions, below it; once one is known, the value that settles more closes its branch
    // sooner. Measured: on sparse or hard random puzzles this halves the worst times.
    const bool fewerFirst = _report.solutions.empty();
    const bool filledSettlesFewer = _scoreFilled[cell] < _scoreEmpty[cell];
    first = filledSettlesFewer == fewerFirst ? kCellFilled : kCellEmpty;
  }

  // Depth-first search; every node is probed to its fixed point before it branches. Stops at
  // the second solution, when every branch is closed, or at the time limit.
  void Explore() {
    struct Branch {
      size_t mark;
      size_t cell;
      uint8_t second;
      bool onSecond;
    };
    std::vector<Branch> stack;
    _scoreFilled.assign(_cells.size(), 0);
    _scoreEmpty.assign(_cells.size(), 0);
    bool open = Settle();
    while (!Stopped()) {
      if (open && _unknown == 0) {
        Record();
        open = false;
      }
      if (open) {
        size_t cell = 0;
        uint8_t first = kCellFilled;
        ChooseBranch(cell, first);
        ++_report.guesses;
        stack.push_back({_trail.size(), cell, first == kCellFilled ? kCellEmpty : kCellFilled, false});
        Assign(cell, first);
        open = Settle();
        continue;
      }
      while (!stack.empty() && stack.back().onSecond) stack.pop_back();
      if (stack.empty()) return;
      Branch& branch = stack.back();
      Undo(branch.mark);
      branch.onSecond = true;
      Assign(branch.cell, branch.second);
      open = Settle();
    }
  }

  // Keeps the board as a solution unless the same grid was found before.
  void Record() {
    GridData grid;
    grid.Alloc(_w, _h);
    for (int r = 0; r < _h; ++r)
      for (int x = 0; x < _w; ++x) grid.SetCell(x, _h - 1 - r, _cells[static_cast<size_t>(r) * _w + x] == kCellFilled);
    for (const GridData& known : _report.solutions)
      if (known == grid) return;
    _report.solutions.push_back(std::move(grid));
  }

  SolveReport Finish(SolveStatus status) {
    if (status != SolveStatus::Multiple && _report.solutions.size() > 1) _report.solutions.resize(1);
    if (status == SolveStatus::Undecided || status == SolveStatus::NoSolution) _report.solutions.clear();
    _report.status = status;
    _report.difficulty = _report.lineRounds + 10 * _report.probedCells + 100 * _report.guesses;
    return std::move(_report);
  }

  const Clues& _clues;
  int _w, _h;
  std::vector<uint8_t> _cells;  // [x + r * w], row r = 0 at the top
  int _unknown;
  std::vector<int> _trail;
  std::vector<uint8_t> _dirty;  // [line]: waiting in _queue
  std::vector<int> _queue;
  LineSolver _lineSolver;
  std::vector<uint8_t> _line, _before;
  std::vector<uint64_t> _probeStamp;  // [cell]: the trial that last settled it
  std::vector<uint8_t> _probeValue;
  uint64_t _stamp = 0;
  struct LineKey {
    uint64_t filled, empty;
    int line;
    bool operator==(const LineKey&) const = default;
  };
  struct LineKeyHash {
    size_t operator()(const LineKey& k) const {
      uint64_t h = k.filled * 0x9E3779B97F4A7C15ull ^ (k.empty + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
      h ^= static_cast<uint64_t>(k.line) * 0x165667B19E3779F9ull;
      return static_cast<size_t>(h ^ (h >> 29));
    }
  };
  static constexpr size_t kLineCacheSize = 1 << 18;
  std::unordered_map<LineKey, std::pair<uint64_t, uint64_t>, LineKeyHash> _lineCache;
  // Lines of up to 62 cells also keep their known cells as masks: [line], bit i for cell i.
  bool _useBits;
  std::vector<uint64_t> _filledBits, _emptyBits;
  std::vector<std::pair<size_t, uint8_t>> _agreed;
  std::vector<uint32_t> _scoreFilled, _scoreEmpty;
  std::chrono::steady_clock::time_point _deadline;
  SolveReport _report;
  uint64_t _steps = 0;
  bool _timedOut = false;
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
  if (rounds) *rounds = 0;
  if (!clues.Problem().empty()) return false;
  return Search(clues, SolveOptions{}).LineLogicOnly(solution, rounds);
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
