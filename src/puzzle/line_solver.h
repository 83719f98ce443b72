#pragma once
// The exact line solver of the whole-puzzle solver, for lines of any length: of all placements
// of a clue that agree with the cells known so far, the cells every placement fills become
// filled and the cells every placement leaves empty become empty. Dynamic programming over
// (group, cell): a prefix table says which first cells can hold the first groups, a suffix
// table which last cells can hold the last groups; a cell may be empty (or covered by group j)
// exactly when a prefix and a suffix meet around it.
//
// The game's own line check keeps its 32-cell bit-parallel version (line_placements.h), which is
// far faster on the short lines of a level.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace puzzle {

// What is known of one cell. The values are bits so that a contradiction would be both.
enum CellState : uint8_t { kCellUnknown = 0, kCellFilled = 1, kCellEmpty = 2 };

class LineSolver {
 public:
  // Lines of up to 126 cells are solved as bits of a 128-bit word (a compiler extension that
  // GCC and Clang share); longer ones by tables of bytes.
  using Word128 = unsigned __int128;

  // Settles what every placement of `clue` on `cells` agrees on, in place. False when no
  // placement agrees with the known cells; `cells` then holds no meaningful result.
  bool Solve(const std::vector<int>& clue, std::vector<uint8_t>& cells);

  // The same for a line of 1 to kMaxBitsLength cells kept as two masks (bit i: cell i known
  // filled, known empty), which gain the settled cells.
  static constexpr int kMaxBitsLength = 62;
  static bool SolveBits(const std::vector<int>& clue, int length, uint64_t& filled, uint64_t& empty);

 private:
  bool CanFill(int from, int to) const {
    return _knownEmpty[static_cast<size_t>(to)] == _knownEmpty[static_cast<size_t>(from)];
  }
  uint8_t& Prefix(int j, int i) { return _prefix[static_cast<size_t>(j) * (_n + 1) + static_cast<size_t>(i)]; }
  uint8_t& Suffix(int j, int i) { return _suffix[static_cast<size_t>(j) * (_n + 2) + static_cast<size_t>(i)]; }
  static bool CheckSettled(const std::vector<int>& clue, const std::vector<uint8_t>& cells);

  int _n = 0;
  std::vector<int> _knownEmpty;  // [i]: known empty cells among the first i
  std::vector<uint8_t> _prefix, _suffix;
  std::vector<int> _cover;  // difference array of the cells some group placement covers
  std::vector<uint8_t> _canBeEmpty;
  std::vector<uint64_t> _prefix64, _suffix64;
  std::vector<Word128> _prefix128, _suffix128;
};

}  // namespace puzzle
