// .non clue files: any bytes are read or refused; what is read writes back to the same clues,
// and small puzzles go through the solver under a short time limit.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/grid_solver.h"
#include "puzzle/non_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  puzzle::NonPuzzle puzzle;
  puzzle::NonError error;
  if (!puzzle::ReadNon(text, puzzle, error)) return 0;
  puzzle::NonPuzzle back;
  if (!puzzle::ReadNon(puzzle::WriteNon(puzzle.clues, puzzle.title, puzzle.hasGoal ? &puzzle.goal : nullptr), back,
                       error) ||
      !(back.clues == puzzle.clues))
    std::abort();
  if (puzzle.clues.Problem().empty() && puzzle.clues.width * puzzle.clues.height <= 144) {
    puzzle::SolveOptions options;
    options.timeLimitSeconds = 0.05;
    const auto report = puzzle::GridSolver::Solve(puzzle.clues, options);
    for (const auto& solution : report.solutions)
      if (!(puzzle::Clues::FromGrid(solution) == puzzle.clues)) std::abort();
  }
  return 0;
}
