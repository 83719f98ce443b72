#pragma once
// A complete nonogram solver for the puzzle tool and the content checks, for puzzles of up to
// kMaxPuzzleSide cells a side: line logic to a fixed point, then depth-first search in which
// every node is probed to its fixed point (a cell whose one value leads to a contradiction
// takes the other; cells both values settle alike are settled) and branches on the cell whose
// values settle the most. Stops at the second solution, when every branch is closed, or at the
// time limit.
#include <vector>

#include "puzzle/clues.h"
#include "puzzle/grid_data.h"

namespace puzzle {

enum class SolveStatus {
  NoSolution,
  Unique,
  Multiple,
  Undecided,  // the time limit ran out first
};

struct SolveOptions {
  double timeLimitSeconds = 10.0;
};

struct SolveReport {
  SolveStatus status = SolveStatus::Undecided;
  // Line logic alone, each line solved exactly, settles every cell (so the solution is unique).
  bool lineSolvable = false;
  // Rounds of line logic until the lines stop changing; each round solves again every line
  // that changed in the round before.
  int lineRounds = 0;
  int probedCells = 0;  // cells settled by probing, anywhere in the search
  int guesses = 0;      // search branch points
  // lineRounds + 10 per cell settled by probing + 100 per guess: 1 to about 30 for puzzles line
  // logic solves, higher the more search a puzzle needs.
  int difficulty = 0;
  std::vector<GridData> solutions;  // none, one, or two different ones
};

class GridSolver {
 public:
  // `clues` must have no Problem().
  static SolveReport Solve(const Clues& clues, const SolveOptions& options = {});
  // Only line logic, to its fixed point; true when it settles every cell.
  static bool SolveByLineLogic(const Clues& clues, GridData* solution = nullptr, int* rounds = nullptr);
};

const char* StatusName(SolveStatus status);

}  // namespace puzzle
