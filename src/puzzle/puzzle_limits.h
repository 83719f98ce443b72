#pragma once
// The puzzle model keeps a line's established cells in two 32-bit masks, so no line may be
// longer than this. Larger pictures are refused, never truncated.
namespace puzzle {
inline constexpr int kMaxLineLength = 32;
bool IsSupportedGridSize(int width, int height);
}  // namespace puzzle
