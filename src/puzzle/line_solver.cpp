#include "puzzle/line_solver.h"

#include <algorithm>

#include "puzzle/group_cover.h"

namespace puzzle {

namespace {
// Lines that fit in a machine word are solved with the cells as bits, the same dynamic
// programming as the game's line check with one word operation per group and step: position c
// stands for "the first c cells are settled". The line gets one virtual cell at index n that is
// always empty, so that every group, the last one included, is followed by an empty cell.
template <class Bits>
class BitLine {
 public:
  static constexpr int kMaxLength = static_cast<int>(sizeof(Bits) * 8) - 2;

  explicit BitLine(const std::vector<uint8_t>& cells) : _n(static_cast<int>(cells.size())) {
    for (int i = 0; i < _n; ++i) {
      if (cells[static_cast<size_t>(i)] != kCellEmpty) _canFill |= Bits{1} << i;
      if (cells[static_cast<size_t>(i)] != kCellFilled) _canEmpty |= Bits{1} << i;
    }
    _canEmpty |= Bits{1} << _n;
  }

  BitLine(int length, Bits filled, Bits empty) : _n(length) {
    const Bits cells = (Bits{1} << _n) - 1;
    _canFill = ~empty & cells;
    _canEmpty = (~filled & cells) | (Bits{1} << _n);
  }

  bool Solve(const std::vector<int>& clue, std::vector<uint8_t>& cells, std::vector<Bits>& prefix,
             std::vector<Bits>& suffix) {
    prefix.resize(clue.size() + 1);
    suffix.resize(clue.size() + 1);
    Bits canBeFilled = 0, canBeEmpty = 0;
    if (!Deduce(clue, prefix.data(), suffix.data(), canBeFilled, canBeEmpty)) return false;
    for (int i = 0; i < _n; ++i) {
      const bool filled = (canBeFilled >> i & 1) != 0, empty = (canBeEmpty >> i & 1) != 0;
      if (!filled && !empty) return false;
      if (!empty)
        cells[static_cast<size_t>(i)] = kCellFilled;
      else if (!filled)
        cells[static_cast<size_t>(i)] = kCellEmpty;
    }
    return true;
  }

  // Bit i of `canBeFilled` (`canBeEmpty`): cell i is filled (empty) in some placement. False
  // when no placement exists. `prefix` and `suffix` hold clue.size() + 1 words each.
  bool Deduce(const std::vector<int>& clue, Bits* prefix, Bits* suffix, Bits& canBeFilled, Bits& canBeEmpty) const {
    const int k = static_cast<int>(clue.size());
    const Bits passUp = _canEmpty << 1;
    prefix[0] = SpreadUp(1, passUp);
    for (int j = 0; j < k; ++j) {
      const int size = clue[static_cast<size_t>(j)];
      prefix[j + 1] = SpreadUp((prefix[j] & Fit(size)) << (size + 1), passUp);
    }
    if ((prefix[k] >> (_n + 1) & 1) == 0) return false;
    suffix[k] = SpreadDown(Bits{1} << (_n + 1), _canEmpty);
    for (int j = k - 1; j >= 0; --j) {
      const int size = clue[static_cast<size_t>(j)];
      suffix[j] = SpreadDown((suffix[j + 1] >> (size + 1)) & Fit(size), _canEmpty);
    }
    canBeFilled = 0;
    canBeEmpty = 0;
    for (int j = 0; j <= k; ++j) {
      // Cell c as a lone empty cell between group j-1 and group j.
      canBeEmpty |= prefix[j] & (suffix[j] >> 1) & _canEmpty;
      if (j == k) break;
      const int size = clue[static_cast<size_t>(j)];
      const Bits starts = prefix[j] & Fit(size) & (suffix[j + 1] >> (size + 1));
      canBeFilled |= Cover(starts, size);
      canBeEmpty |= starts << size;  // the cell right after the group
    }
    const Bits cells = (Bits{1} << _n) - 1;
    canBeFilled &= cells;
    canBeEmpty &= cells;
    return (canBeFilled | canBeEmpty) == cells;
  }

 private:
  // Bit p: a group of `size` fits at p and the cell after it may be empty.
  Bits Fit(int size) const {
    Bits run = _canFill;
    int have = 1;
    while (have * 2 <= size) {
      run &= run >> have;
      have *= 2;
    }
    if (have < size) run &= run >> (size - have);
    return run & (_canEmpty >> size);
  }

  // Seeds spread upwards: c is reached from c - 1 when bit c of `pass` is set. One addition
  // carries every seed through its run of passable bits.
  static Bits SpreadUp(Bits seeds, Bits pass) {
    const Bits open = pass | seeds;
    return seeds | (open & ~(seeds + open));
  }

  // Seeds spread downwards: c is reached from c + 1 when bit c of `pass` is set.
  static Bits SpreadDown(Bits seeds, Bits pass) {
    for (int shift = 1; shift < static_cast<int>(sizeof(Bits) * 8); shift *= 2) {
      seeds |= pass & (seeds >> shift);
      pass &= pass >> shift;
    }
    return seeds;
  }

  static Bits Cover(Bits starts, int size) { return GroupCover(starts, size); }

  int _n;
  Bits _canFill = 0;   // bit i: cell i may be filled
  Bits _canEmpty = 0;  // bit i: cell i may be empty (bit n, the virtual cell, always)
};
}  // namespace

// A line without open cells needs no tables: its runs either are the clue or are not.
bool LineSolver::CheckSettled(const std::vector<int>& clue, const std::vector<uint8_t>& cells) {
  size_t group = 0;
  int run = 0;
  for (size_t i = 0; i <= cells.size(); ++i) {
    if (i < cells.size() && cells[i] == kCellFilled) {
      ++run;
      continue;
    }
    if (run > 0) {
      if (group >= clue.size() || clue[group] != run) return false;
      ++group;
      run = 0;
    }
  }
  return group == clue.size();
}

bool LineSolver::SolveBits(const std::vector<int>& clue, int length, uint64_t& filled, uint64_t& empty) {
  // A clue that fits 62 cells has at most 31 groups.
  uint64_t prefix[33], suffix[33];
  if (clue.size() > 31) return false;
  uint64_t canBeFilled = 0, canBeEmpty = 0;
  if (!BitLine<uint64_t>(length, filled, empty).Deduce(clue, prefix, suffix, canBeFilled, canBeEmpty)) return false;
  const uint64_t cells = (uint64_t{1} << length) - 1;
  filled |= ~canBeEmpty & cells;
  empty |= ~canBeFilled & cells;
  return true;
}

bool LineSolver::Solve(const std::vector<int>& clue, std::vector<uint8_t>& cells) {
  const int n = static_cast<int>(cells.size());
  const int k = static_cast<int>(clue.size());
  if (std::find(cells.begin(), cells.end(), kCellUnknown) == cells.end()) return CheckSettled(clue, cells);
  if (n <= BitLine<uint64_t>::kMaxLength) return BitLine<uint64_t>(cells).Solve(clue, cells, _prefix64, _suffix64);
  if (n <= BitLine<Word128>::kMaxLength) return BitLine<Word128>(cells).Solve(clue, cells, _prefix128, _suffix128);
  _n = n;
  _knownEmpty.assign(static_cast<size_t>(n) + 1, 0);
  for (int i = 0; i < n; ++i)
    _knownEmpty[static_cast<size_t>(i) + 1] =
        _knownEmpty[static_cast<size_t>(i)] + (cells[static_cast<size_t>(i)] == kCellEmpty);
  const auto canEmpty = [&](int i) { return cells[static_cast<size_t>(i)] != kCellFilled; };

  // Prefix(j, i): cells [0, i) can hold groups 0 .. j-1 and nothing else.
  _prefix.assign(static_cast<size_t>(k + 1) * (n + 1), 0);
  Prefix(0, 0) = 1;
  for (int i = 1; i <= n; ++i) Prefix(0, i) = Prefix(0, i - 1) && canEmpty(i - 1);
  for (int j = 1; j <= k; ++j) {
    const int size = clue[static_cast<size_t>(j - 1)];
    for (int i = 1; i <= n; ++i) {
      bool ok = canEmpty(i - 1) && Prefix(j, i - 1);
      const int s = i - size;
      if (!ok && s >= 0 && CanFill(s, i))
        ok = j == 1 ? Prefix(0, s) != 0 : s >= 1 && canEmpty(s - 1) && Prefix(j - 1, s - 1);
      Prefix(j, i) = ok;
    }
  }
  if (!Prefix(k, n)) return false;

  // Suffix(j, i): cells [i, n) can hold groups j .. k-1 and nothing else.
  _suffix.assign(static_cast<size_t>(k + 1) * (n + 2), 0);
  Suffix(k, n) = 1;
  for (int i = n - 1; i >= 0; --i) Suffix(k, i) = Suffix(k, i + 1) && canEmpty(i);
  for (int j = k - 1; j >= 0; --j) {
    const int size = clue[static_cast<size_t>(j)];
    for (int i = n - 1; i >= 0; --i) {
      bool ok = canEmpty(i) && Suffix(j, i + 1);
      const int e = i + size;
      if (!ok && e <= n && CanFill(i, e))
        ok = j == k - 1 ? Suffix(k, e) != 0 : e < n && canEmpty(e) && Suffix(j + 1, e + 1);
      Suffix(j, i) = ok;
    }
  }

  _cover.assign(static_cast<size_t>(n) + 1, 0);
  _canBeEmpty.assign(static_cast<size_t>(n), 0);
  for (int j = 0; j <= k; ++j) {
    // Cell i as an empty cell with groups 0 .. j-1 before it and j .. k-1 after it.
    for (int i = 0; i < n; ++i)
      if (canEmpty(i) && Prefix(j, i) && Suffix(j, i + 1)) _canBeEmpty[static_cast<size_t>(i)] = 1;
    if (j == k) break;
    const int size = clue[static_cast<size_t>(j)];
    for (int s = 0; s + size <= n; ++s) {
      const int e = s + size;
      if (!CanFill(s, e)) continue;
      const bool left = j == 0 ? Prefix(0, s) != 0 : s >= 1 && canEmpty(s - 1) && Prefix(j, s - 1);
      if (!left) continue;
      const bool right = j == k - 1 ? Suffix(k, e) != 0 : e < n && canEmpty(e) && Suffix(j + 1, e + 1);
      if (!right) continue;
      ++_cover[static_cast<size_t>(s)];
      --_cover[static_cast<size_t>(e)];
    }
  }
  int covered = 0;
  for (int i = 0; i < n; ++i) {
    covered += _cover[static_cast<size_t>(i)];
    const bool canBeFilled = covered > 0, canBeEmpty = _canBeEmpty[static_cast<size_t>(i)] != 0;
    if (!canBeFilled && !canBeEmpty) return false;  // cannot happen when a placement exists
    if (!canBeEmpty)
      cells[static_cast<size_t>(i)] = kCellFilled;
    else if (!canBeFilled)
      cells[static_cast<size_t>(i)] = kCellEmpty;
  }
  return true;
}

}  // namespace puzzle
