#pragma once
// What every clue-format fuzz target checks once a file was read: writing it back and reading
// that gives the same clues, and small puzzles solve to grids that fit them.
#include <cstdlib>
#include <string>

#include "puzzle/clue_file.h"
#include "puzzle/grid_solver.h"

template <class Read>
void CheckRoundTripAndSolve(const puzzle::ClueFile& file, const std::string& written, Read read) {
  puzzle::ClueFile back;
  puzzle::ClueFileError error;
  if (!read(written, back, error) || !(back.clues == file.clues)) std::abort();
  if (file.clues.Problem().empty() && file.clues.width * file.clues.height <= 144) {
    puzzle::SolveOptions options;
    options.timeLimitSeconds = 0.05;
    const auto report = puzzle::GridSolver::Solve(file.clues, options);
    for (const auto& solution : report.solutions)
      if (!(puzzle::Clues::FromGrid(solution) == file.clues)) std::abort();
  }
}
