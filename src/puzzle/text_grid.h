#pragma once
// The text grid format, kept for hand-made test grids (the levels use pictures):
//
//   line 0, line 1   free text, ignored
//   line 2           "WIDTH HEIGHT", two integers separated by one space
//   line 3           free text, ignored
//   then HEIGHT lines, the bottom row first: WIDTH pieces separated by single spaces,
//   "C" for a filled cell and anything else (such as ".") for an empty one.
//
// Line endings may be LF or CRLF.
#include <string>
#include <string_view>

#include "puzzle/grid_data.h"

namespace puzzle {

struct TextGridError {
  int line = 0;  // 1-based, as editors count; 0 when the problem is not on one line
  std::string what;
};

// Reads `text` into `out`. On a format error returns false with the first problem in `error`;
// `out` then holds what was read up to and including the bad line (unallocated when the size
// line itself is bad).
bool ReadTextGrid(std::string_view text, GridData& out, TextGridError& error);

// Writes `grid` in the same format.
std::string WriteTextGrid(const GridData& grid);

// Decimal integer with an optional sign and surrounding blanks, nothing else ("5x" fails).
bool ParseInteger(std::string_view text, int& out);

}  // namespace puzzle
