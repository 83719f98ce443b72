#pragma once
// Small helpers on cell rectangles.
#include <algorithm>

#include "engine/math.h"

namespace GridUtils {

// The block of cells within `radius` of `cell` that lies inside a grid of `size`, as its lower
// and upper corners (both inclusive). A corner cell with radius 1 gives a 2x2 block.
inline void ExpandFromCell(engine::Int2 cell, int radius, engine::Int2 size, engine::Int2& min, engine::Int2& max) {
  min = {std::max(cell.x - radius, 0), std::max(cell.y - radius, 0)};
  max = {std::min(cell.x + radius, size.x - 1), std::min(cell.y + radius, size.y - 1)};
}

}  // namespace GridUtils
