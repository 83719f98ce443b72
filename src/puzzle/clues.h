#pragma once
// The clues of a whole puzzle, as a picture shows them: rows from the top down, each read from
// left to right; columns from the left, each read from the top down. An empty list is a line
// without filled cells.
#include <string>
#include <vector>

#include "puzzle/grid_data.h"

namespace puzzle {

struct Clues {
  int width = 0;
  int height = 0;
  std::vector<std::vector<int>> rows;     // rows[r], r = 0 is the top row
  std::vector<std::vector<int>> columns;  // columns[x]

  static Clues FromGrid(const GridData& grid);
  // Empty when the clues are usable: 1 to kMaxPuzzleSide cells a side, one clue per line,
  // lengths of at least 1, each clue fitting its line. Otherwise the first problem.
  std::string Problem() const;
  friend bool operator==(const Clues&, const Clues&) = default;
};

// "2,1,3", or "0" for a line without filled cells.
std::string FormatClue(const std::vector<int>& clue);

}  // namespace puzzle
