#pragma once
// The grid view's layout values for each grid size (5x5, 10x10, ...), authored with the grid
// view. Sprites are named by their resource ids; the grid view resolves them.
#include <string>
#include <vector>

#include "puzzle/int2.h"

namespace puzzle {

class GridSize {
 public:
  struct Value {
    Int2 size;  // the grids this entry applies to
    float xOffsetFromCenter = 0;
    float yOffsetFromCenter = 0;
    float gridWidth = 0;
    float gridHeight = 0;
    float gridHeightOnReveal = 0;
    float leftSideSize = 0;
    float topSideSize = 0;
    float separatorSize = 0;
    float numberTextOffset = 0;
    std::string frameSprite;
    std::string selectorSprite;
    std::string selectorBlockedSprite;
    std::string crossSprite;
    std::string filledSprite;
  };

  // Scales the grid view applies on screens narrower than an aspect ratio of 1.59 and 1.75.
  static constexpr float compactScreenRatioScale = 0.75f;
  static constexpr float compactScreenRatioScale2 = 0.9f;

  std::vector<Value> values;

  // The first entry for `size`; an all-zero value without sprites when there is none.
  Value GetSizeValues(Int2 size) const;
  bool HasSize(Int2 size) const;
};

}  // namespace puzzle
