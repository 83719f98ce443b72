#include "puzzle/line_placements.h"

#include "puzzle/group_cover.h"
#include "puzzle/puzzle_limits.h"

namespace puzzle {

namespace {
using Bits = uint64_t;
constexpr int kMaxGroups = 17;  // a clue that fits on 32 cells has at most 16 groups

// Position c in [0, n + 1] is a bit. The line gets one virtual cell at index n that is always
// empty, so that every group, the last one included, is followed by an empty cell: a placement
// is then a tiling of n + 1 cells by "empty cell" and "group then empty cell" pieces.
struct Line {
  int n;
  Bits canFill;   // bit i: cell i may be filled
  Bits canEmpty;  // bit i: cell i may be empty (bit n, the virtual cell, always)

  Line(int length, uint32_t filled, uint32_t empty) : n(length) {
    const Bits cells = (Bits{1} << n) - 1;
    canFill = ~Bits{empty} & cells;
    canEmpty = (~Bits{filled} & cells) | (Bits{1} << n);
  }

  // Bit p: a group of `size` fits at p and the cell after it may be empty.
  Bits Fit(int size) const {
    Bits run = canFill;  // bit p: cells p .. p + have - 1 may all be filled
    int have = 1;
    while (have * 2 <= size) {
      run &= run >> have;
      have *= 2;
    }
    if (have < size) run &= run >> (size - have);
    return run & (canEmpty >> size);
  }
};

// Seeds spread upwards: c is reached from c - 1 when bit c of `pass` is set. One addition
// carries every seed through its run of passable bits.
Bits SpreadUp(Bits seeds, Bits pass) {
  const Bits open = pass | seeds;
  return seeds | (open & ~(seeds + open));
}

// Seeds spread downwards: c is reached from c + 1 when bit c of `pass` is set (doubling steps).
Bits SpreadDown(Bits seeds, Bits pass) {
  for (int shift = 1; shift < 64; shift *= 2) {
    seeds |= pass & (seeds >> shift);
    pass &= pass >> shift;
  }
  return seeds;
}

// prefix[j] bit c: the first c cells can hold groups 0 .. j-1, each followed by an empty cell.
void Prefixes(const Line& line, const int* sizes, int upTo, Bits* prefix) {
  const Bits passUp = line.canEmpty << 1;
  prefix[0] = SpreadUp(1, passUp);
  for (int j = 0; j < upTo; ++j) prefix[j + 1] = SpreadUp((prefix[j] & line.Fit(sizes[j])) << (sizes[j] + 1), passUp);
}

// suffix[j] bit c: cells c .. n (the virtual cell included) can hold groups j .. count-1.
void Suffixes(const Line& line, const int* sizes, int count, int downTo, Bits* suffix) {
  suffix[count] = SpreadDown(Bits{1} << (line.n + 1), line.canEmpty);
  for (int j = count - 1; j >= downTo; --j)
    suffix[j] = SpreadDown((suffix[j + 1] >> (sizes[j] + 1)) & line.Fit(sizes[j]), line.canEmpty);
}

Bits Starts(const Line& line, const int* sizes, int j, const Bits* prefix, const Bits* suffix) {
  return prefix[j] & line.Fit(sizes[j]) & (suffix[j + 1] >> (sizes[j] + 1));
}

Bits Cover(Bits starts, int size) { return GroupCover(starts, size); }

// The line is one the masks can describe and the clue fits on it with a cell between groups.
bool Fits(int lineLength, const int* sizes, int count) {
  if (lineLength < 1 || lineLength > kMaxLineLength || count < 0 || count >= kMaxGroups) return false;
  for (int i = 0; i < count; ++i)
    if (sizes[i] < 1) return false;
  return LinePlacements::MinimumLength(sizes, count) <= lineLength;
}
}  // namespace

int64_t LinePlacements::MinimumLength(const int* sizes, int groupCount) {
  int64_t total = groupCount > 0 ? groupCount - 1 : 0;
  for (int i = 0; i < groupCount; ++i) total += sizes[i];
  return total;
}

uint64_t LinePlacements::FeasibleStarts(int lineLength, const int* sizes, int groupCount, int groupIndex,
                                        uint32_t filled, uint32_t empty) {
  if (groupIndex < 0 || groupIndex >= groupCount || !Fits(lineLength, sizes, groupCount)) return 0;
  const Line line(lineLength, filled, empty);
  Bits prefix[kMaxGroups + 1], suffix[kMaxGroups + 1];
  Prefixes(line, sizes, groupIndex, prefix);
  Suffixes(line, sizes, groupCount, groupIndex + 1, suffix);
  return Starts(line, sizes, groupIndex, prefix, suffix);
}

bool LinePlacements::IsGroupForced(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& sizes,
                                   uint32_t filled, uint32_t empty) {
  const int count = static_cast<int>(sizes.size());
  if (groupIndex < 0 || groupIndex >= count || sizes[groupIndex] != group.count) return false;
  if (group.index < 0 || group.index >= lineLength) return false;
  return FeasibleStarts(lineLength, sizes.data(), count, groupIndex, filled, empty) == Bits{1} << group.index;
}

bool LinePlacements::NoPlacementHasGroup(LineGroup group, int lineLength, const std::vector<int>& sizes,
                                         uint32_t filled, uint32_t empty) {
  const int count = static_cast<int>(sizes.size());
  if (count == 0 || !Fits(lineLength, sizes.data(), count)) return false;
  const Line line(lineLength, filled, empty);
  Bits prefix[kMaxGroups + 1], suffix[kMaxGroups + 1];
  Prefixes(line, sizes.data(), count, prefix);
  Suffixes(line, sizes.data(), count, 0, suffix);
  if ((prefix[count] >> (lineLength + 1) & 1) == 0) return false;
  const bool inLine = group.index >= 0 && group.index < lineLength;
  for (int j = 0; j < count; ++j)
    if (inLine && sizes[j] == group.count && (Starts(line, sizes.data(), j, prefix, suffix) >> group.index & 1))
      return false;
  return true;
}

LinePlacements::Deduction LinePlacements::Deduce(int lineLength, const int* sizes, int groupCount, uint32_t filled,
                                                 uint32_t empty) {
  Deduction result;
  if (!Fits(lineLength, sizes, groupCount)) return result;
  const Line line(lineLength, filled, empty);
  Bits prefix[kMaxGroups + 1], suffix[kMaxGroups + 1];
  Prefixes(line, sizes, groupCount, prefix);
  if ((prefix[groupCount] >> (lineLength + 1) & 1) == 0) return result;
  Suffixes(line, sizes, groupCount, 0, suffix);
  Bits canBeFilled = 0, canBeEmpty = 0;
  for (int j = 0; j <= groupCount; ++j) {
    // Cell c as a lone empty cell between group j-1 and group j.
    canBeEmpty |= prefix[j] & (suffix[j] >> 1) & line.canEmpty;
    if (j == groupCount) break;
    const Bits starts = Starts(line, sizes, j, prefix, suffix);
    canBeFilled |= Cover(starts, sizes[j]);
    canBeEmpty |= starts << sizes[j];  // the cell right after the group
  }
  const Bits cells = (Bits{1} << lineLength) - 1;
  result.feasible = true;
  result.canBeFilled = static_cast<uint32_t>(canBeFilled & cells);
  result.canBeEmpty = static_cast<uint32_t>(canBeEmpty & cells);
  return result;
}

}  // namespace puzzle
