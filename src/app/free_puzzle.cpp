#include "app/free_puzzle.h"

#include <filesystem>

#include "grid_view/grid_content.h"
#include "puzzle/grid_solver.h"
#include "puzzle/puzzle_limits.h"
#include "puzzle_files.h"

namespace app {

namespace {
// The solved picture: the file's own colours for pixel art and PNG, ink on paper otherwise.
engine::Picture PictureOf(const puzzle_tool::PuzzleSource& source, const puzzle::GridData& solution) {
  if (source.hasArt && source.art.colors.width == solution.Width() && source.art.colors.height == solution.Height())
    return source.art.colors;
  engine::Picture p;
  p.width = solution.Width();
  p.height = solution.Height();
  p.rgba.reserve(static_cast<size_t>(p.width) * p.height * 4);
  for (int row = 0; row < p.height; ++row)  // pictures are stored top row first
    for (int x = 0; x < p.width; ++x) {
      const bool filled = solution.IsGoodCell(x, p.height - 1 - row);
      p.rgba.insert(p.rgba.end(), filled ? std::initializer_list<uint8_t>{43, 33, 24, 255}
                                         : std::initializer_list<uint8_t>{244, 234, 213, 255});
    }
  return p;
}
}  // namespace

bool PrepareFreePuzzle(const std::string& file, double solveSeconds, FreePuzzle& out, std::string& message) {
  puzzle_tool::PuzzleSource source;
  std::string error;
  if (!puzzle_tool::ReadPuzzle(file, source, error)) return message = error, false;
  const int w = source.clues.width, h = source.clues.height;
  if (!puzzle::IsSupportedGridSize(w, h))
    return message = file + ": the puzzle is " + std::to_string(w) + "x" + std::to_string(h) +
                     "; the game plays puzzles of at most " + std::to_string(puzzle::kMaxLineLength) + " cells a side",
           false;
  if (const std::string problem = source.clues.Problem(); !problem.empty())
    return message = file + ": " + problem, false;
  puzzle::SolveOptions options;
  options.timeLimitSeconds = solveSeconds;
  const puzzle::SolveReport report = puzzle::GridSolver::Solve(source.clues, options);
  switch (report.status) {
    case puzzle::SolveStatus::Unique: break;
    case puzzle::SolveStatus::Multiple:
      return message = file + ": the clues have more than one solution; a level judges each fill against one answer",
             false;
    case puzzle::SolveStatus::NoSolution: return message = file + ": the clues have no solution", false;
    default:
      return message = file + ": the solver could not settle the clues within " +
                       std::to_string(static_cast<int>(solveSeconds)) +
                       " s; the game plays only puzzles with one proven solution",
             false;
  }
  const puzzle::GridSize sizes = GridContent::LoadGridSizes();
  if (!sizes.HasSize({w, h})) {
    std::string framed;
    for (const auto& v : sizes.values)
      framed += (framed.empty() ? "" : ", ") + std::to_string(v.size.x) + "x" + std::to_string(v.size.y);
    return message = file + ": the puzzle is " + std::to_string(w) + "x" + std::to_string(h) +
                     "; the game frames puzzles of " + framed + " cells",
           false;
  }
  out.solution = report.solutions.front();
  out.picture = PictureOf(source, out.solution);
  out.title = source.title.empty() ? std::filesystem::path(file).stem().string() : source.title;
  return true;
}

}  // namespace app
