#include "puzzle/line_solver.h"

#include <algorithm>

namespace puzzle {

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

bool LineSolver::Solve(const std::vector<int>& clue, std::vector<uint8_t>& cells) {
  const int n = static_cast<int>(cells.size());
  const int k = static_cast<int>(clue.size());
  if (std::find(cells.begin(), cells.end(), kCellUnknown) == cells.end()) return CheckSettled(clue, cells);
  _n = n;
  _knownEmpty.assign(static_cast<size_t>(n) + 1, 0);
  for (int i = 0; i < n; ++i) _knownEmpty[static_cast<size_t>(i) + 1] = _knownEmpty[static_cast<size_t>(i)] + (cells[static_cast<size_t>(i)] == kCellEmpty);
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
      if (!ok && s >= 0 && CanFill(s, i)) ok = j == 1 ? Prefix(0, s) != 0 : s >= 1 && canEmpty(s - 1) && Prefix(j - 1, s - 1);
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
      if (!ok && e <= n && CanFill(i, e)) ok = j == k - 1 ? Suffix(k, e) != 0 : e < n && canEmpty(e) && Suffix(j + 1, e + 1);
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
    if (!canBeEmpty) cells[static_cast<size_t>(i)] = kCellFilled;
    else if (!canBeFilled) cells[static_cast<size_t>(i)] = kCellEmpty;
  }
  return true;
}

}  // namespace puzzle
