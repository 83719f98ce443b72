#pragma once
// The order in which a player who reasons one line at a time finds a picture's cells: full
// sweeps over the rows (top first) and then the columns, each line solved exactly with what the
// player knows so far, as the puzzle tool's report counts its sweeps. Each line that teaches
// something is one step: the cells it settles, filled and empty. What the player learns
// otherwise (a wrong fill's locked cross, an item's reveal) is told to it and used from then on.
#include <cstdint>
#include <vector>

#include "puzzle/grid_data.h"
#include "puzzle/int2.h"
#include "puzzle/line_solver.h"

namespace balance {

struct ReasoningStep {
  int lineLength = 0;                // the cells of the line the player read
  int linesRead = 0;                 // lines read to find it, this one included (the others taught nothing)
  std::vector<puzzle::Int2> filled;  // cells it settles as part of the picture
  std::vector<puzzle::Int2> empty;   // cells it settles as empty
};

class ReasoningPlayer {
 public:
  explicit ReasoningPlayer(const puzzle::GridData& solution);

  // The next line that settles something. False when every cell is known, or when line logic
  // stalls (a picture the lint refuses).
  bool NextStep(ReasoningStep& step);

  // What the player learned another way; `filled` must agree with the solution.
  void Learn(puzzle::Int2 cell, bool filled);
  bool Knows(puzzle::Int2 cell) const { return _known[Index(cell)] != puzzle::kCellUnknown; }
  bool AllKnown() const { return _unknown == 0; }
  // Sweeps begun so far (a sweep is every row and then every column).
  int Sweeps() const { return _sweeps; }

 private:
  size_t Index(puzzle::Int2 c) const { return static_cast<size_t>(c.y) * static_cast<size_t>(_width) + c.x; }
  // Line k of a sweep: rows from the top (k < height), then columns from the left.
  puzzle::Int2 CellOfLine(int line, int i) const;
  int LineLength(int line) const { return line < _height ? _width : _height; }

  int _width = 0, _height = 0;
  std::vector<std::vector<int>> _clues;  // per line of a sweep, its clue numbers in cell order
  std::vector<uint8_t> _known;           // a puzzle::CellState per cell, y from the bottom
  int _unknown = 0;
  int _nextLine = 0;
  int _linesSinceProgress = 0;  // lines read in a row that settled nothing
  int _sweeps = 0;
  std::vector<uint8_t> _line;
  puzzle::LineSolver _solver;
};

}  // namespace balance
