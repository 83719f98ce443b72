#pragma once
// Exact answers about every placement of a clue on a line that agrees with the established
// cells, without visiting the placements one by one. Dynamic programming over the cells, one
// step per group, with the cells of a line as bits of a 64-bit word: position c stands for
// "the first c cells are settled". A prefix pass finds, for every group, where it may start given
// the groups before it; a suffix pass, given the groups after it; a start is feasible when both
// agree. The leftmost and rightmost feasible starts of a group coincide exactly when the
// group's place is forced. Cost: O(groups) word operations, O(length x groups) bit work.
//
// Lines of 1 to 32 cells and clue lengths of at least 1; callers check.
#include <cstdint>
#include <vector>

#include "puzzle/line_group.h"

namespace puzzle {

class LinePlacements {
 public:
  // Bit p is set when group `groupIndex` can start at cell p in some placement.
  static uint64_t FeasibleStarts(int lineLength, const int* sizes, int groupCount, int groupIndex, uint32_t filled,
                                 uint32_t empty);

  // Whether every placement puts group `groupIndex` at `group` and at least one placement exists.
  static bool IsGroupForced(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& sizes,
                            uint32_t filled, uint32_t empty);

  // Whether placements exist and none of them has a group exactly at `group`.
  static bool NoPlacementHasGroup(LineGroup group, int lineLength, const std::vector<int>& sizes, uint32_t filled,
                                  uint32_t empty);

  // What all placements together say about each cell: the line solver of the puzzle tool.
  struct Deduction {
    bool feasible = false;     // at least one placement exists
    uint32_t canBeFilled = 0;  // cell i is filled in some placement
    uint32_t canBeEmpty = 0;   // cell i is empty in some placement
  };
  static Deduction Deduce(int lineLength, const int* sizes, int groupCount, uint32_t filled, uint32_t empty);

  // Cells the clue needs with one separator between groups (as 64 bits: no overflow).
  static int64_t MinimumLength(const int* sizes, int groupCount);
};

}  // namespace puzzle
