#include "puzzle/puzzle_limits.h"

namespace puzzle {
bool IsSupportedGridSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxLineLength && height <= kMaxLineLength;
}
bool IsSolvableSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxPuzzleSide && height <= kMaxPuzzleSide;
}
}  // namespace puzzle
