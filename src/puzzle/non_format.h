#pragma once
// The ".non" clue format that common nonogram solvers read:
//
//   title "Coin"          any other key line (title, by, catalogue, copyright, ...) is skipped
//   width 5
//   height 5
//   rows                  then one clue per row, top row first: lengths separated by commas,
//   3                     "0" for a row without filled cells
//   1,1
//   ...
//   columns               then one clue per column, left column first, read from the top
//   ...
//   goal "0111010001..."  optional: the solution, rows top first, 1 for a filled cell
//
// Blank lines are skipped. Line endings may be LF or CRLF.
#include <string>
#include <string_view>

#include "puzzle/clues.h"
#include "puzzle/grid_data.h"

namespace puzzle {

struct NonPuzzle {
  Clues clues;
  std::string title;
  bool hasGoal = false;
  GridData goal;  // when hasGoal
};

struct NonError {
  int line = 0;  // 1-based; 0 when the problem is the file as a whole
  std::string what;
};

bool ReadNon(std::string_view text, NonPuzzle& out, NonError& error);
// `goal` may be null; otherwise its size must match the clues.
std::string WriteNon(const Clues& clues, const std::string& title, const GridData* goal);

}  // namespace puzzle
