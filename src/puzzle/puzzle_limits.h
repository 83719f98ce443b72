#pragma once
// The puzzle model keeps a line's established cells in two 32-bit masks, so no level line may
// be longer than kMaxLineLength. Larger pictures are refused, never truncated.
//
// The whole-puzzle solver behind the puzzle tool has no such masks: clues and solving reach
// kMaxPuzzleSide cells a side, as large as the puzzles people exchange.
namespace puzzle {
inline constexpr int kMaxLineLength = 32;
inline constexpr int kMaxPuzzleSide = 200;
// A size a level can have: 1 to kMaxLineLength a side.
bool IsSupportedGridSize(int width, int height);
// A size the tool solves: 1 to kMaxPuzzleSide a side.
bool IsSolvableSize(int width, int height);
}  // namespace puzzle
