#include "commands.h"

#include <ostream>

#include "puzzle/clue_file.h"
#include "puzzle/grid_solver.h"
#include "puzzle_files.h"

namespace puzzle_tool {

namespace {
std::string ClueList(const std::vector<std::vector<int>>& clues) {
  std::string text;
  for (size_t i = 0; i < clues.size(); ++i) text += (i ? " | " : "") + puzzle::FormatClue(clues[i]);
  return text;
}

void PrintGrid(const puzzle::GridData& grid, std::ostream& out) {
  for (int y = grid.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < grid.Width(); ++x) out << (grid.IsGoodCell(x, y) ? '#' : '.');
    out << '\n';
  }
}

puzzle::SolveOptions SolveOptionsOf(const ToolOptions& options) {
  puzzle::SolveOptions solve;
  solve.timeLimitSeconds = options.timeLimitSeconds;
  return solve;
}

// 0 when the file's puzzle has exactly one solution (and agrees with its goal), 1 otherwise.
int CheckOne(const PuzzleSource& source, const ToolOptions& options, std::ostream& out) {
  const puzzle::Clues& clues = source.clues;
  out << "== " << source.file << '\n';
  out << "size: " << clues.width << 'x' << clues.height << '\n';
  out << "rows: " << ClueList(clues.rows) << '\n';
  out << "columns: " << ClueList(clues.columns) << '\n';
  const puzzle::SolveReport report = puzzle::GridSolver::Solve(clues, SolveOptionsOf(options));
  switch (report.status) {
    case puzzle::SolveStatus::Unique: out << "solutions: unique\n"; break;
    case puzzle::SolveStatus::Multiple: out << "solutions: more than one\n"; break;
    case puzzle::SolveStatus::NoSolution: out << "solutions: none\n"; break;
    case puzzle::SolveStatus::Undecided:
      out << "solutions: undecided (time limit of " << options.timeLimitSeconds << " s reached)\n";
      break;
  }
  if (report.status == puzzle::SolveStatus::Undecided) return 1;
  out << "line logic: " << (report.lineSolvable ? "solves it" : "stalls") << " (" << report.lineRounds
      << (report.lineRounds == 1 ? " round)\n" : " rounds)\n");
  out << "difficulty: " << report.difficulty << '\n';
  if (report.status != puzzle::SolveStatus::Unique) return 1;
  // A clue file's goal is only a claim; a picture is its own solution.
  if (IsClueFormat(source.kind) && source.hasGrid && !(report.solutions[0] == source.grid)) {
    out << "goal: differs from the solution\n";
    return 1;
  }
  return 0;
}
}  // namespace

int Check(const std::vector<std::string>& files, const ToolOptions& options, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const std::string& file : files) {
    PuzzleSource source;
    std::string error;
    if (!ReadPuzzle(file, source, error)) {
      err << error << '\n';
      status = 2;
      continue;
    }
    if (puzzle::HasNoFilledCell(source.clues)) {
      // Its one solution is the empty grid: nothing to fill, and a level of it can never be won.
      err << file << ": " << kNoFilledCell << '\n';
      status = std::max(status, 1);
      continue;
    }
    status = std::max(status, CheckOne(source, options, out));
  }
  return status;
}

int Solve(const std::string& file, const ToolOptions& options, std::ostream& out, std::ostream& err) {
  PuzzleSource source;
  std::string error;
  if (!ReadPuzzle(file, source, error)) {
    err << error << '\n';
    return 2;
  }
  const puzzle::SolveReport report = puzzle::GridSolver::Solve(source.clues, SolveOptionsOf(options));
  switch (report.status) {
    case puzzle::SolveStatus::Unique: PrintGrid(report.solutions[0], out); return 0;
    case puzzle::SolveStatus::NoSolution: out << "no solution\n"; return 1;
    case puzzle::SolveStatus::Multiple:
      out << "multiple solutions\n";
      PrintGrid(report.solutions[0], out);
      out << '\n';
      PrintGrid(report.solutions[1], out);
      return 1;
    case puzzle::SolveStatus::Undecided: out << "undecided\n"; return 1;
  }
  return 1;
}

int Convert(const std::string& in, const std::string& outFile, const ToolOptions& options, std::ostream& out,
            std::ostream& err) {
  if (KindOf(outFile) == FileKind::Unknown) {
    err << outFile << ": unknown format; use " << KnownExtensions() << '\n';
    return 2;
  }
  PuzzleSource source;
  std::string error;
  if (!ReadPuzzle(in, source, error)) {
    err << error << '\n';
    return 2;
  }
  puzzle::GridData grid = source.grid;
  if (IsClueFormat(source.kind)) {
    // Clues alone make a picture only through their one solution.
    const puzzle::SolveReport report = puzzle::GridSolver::Solve(source.clues, SolveOptionsOf(options));
    if (report.status != puzzle::SolveStatus::Unique) {
      err << in << ": " << puzzle::StatusName(report.status) << "; nothing to convert\n";
      return 1;
    }
    grid = report.solutions[0];
  }
  if (!WritePuzzle(outFile, grid, source, error)) {
    err << error << '\n';
    return 2;
  }
  out << "wrote " << outFile << '\n';
  return 0;
}

}  // namespace puzzle_tool
