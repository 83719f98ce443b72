#include "picture_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "level_records.h"
#include "puzzle/clues.h"
#include "puzzle/line_solver.h"
#include "puzzle_files.h"

namespace puzzle_tool {

namespace {
// Line logic as a player goes over the grid in full sweeps, every row and then every column,
// each line solved exactly with what is known so far, until a sweep settles nothing.
class SweepSolver {
 public:
  explicit SweepSolver(const puzzle::Clues& clues)
      : _clues(clues), _board(static_cast<size_t>(clues.width) * static_cast<size_t>(clues.height)) {}

  // The cells the sweep settled; -1 when the clues contradict what is known.
  int Sweep() {
    const int before = Settled();
    for (int r = 0; r < _clues.height; ++r)
      if (!SolveLine(_clues.rows[static_cast<size_t>(r)], r * _clues.width, 1, _clues.width)) return -1;
    for (int x = 0; x < _clues.width; ++x)
      if (!SolveLine(_clues.columns[static_cast<size_t>(x)], x, _clues.width, _clues.height)) return -1;
    return Settled() - before;
  }
  int Settled() const {
    return static_cast<int>(
        std::count_if(_board.begin(), _board.end(), [](uint8_t c) { return c != puzzle::kCellUnknown; }));
  }
  int Cells() const { return static_cast<int>(_board.size()); }

 private:
  bool SolveLine(const std::vector<int>& clue, int first, int step, int length) {
    _line.resize(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) _line[static_cast<size_t>(i)] = _board[static_cast<size_t>(first + i * step)];
    if (!_solver.Solve(clue, _line)) return false;
    for (int i = 0; i < length; ++i) _board[static_cast<size_t>(first + i * step)] = _line[static_cast<size_t>(i)];
    return true;
  }

  const puzzle::Clues& _clues;
  std::vector<uint8_t> _board;  // top row first, a CellState per cell
  std::vector<uint8_t> _line;
  puzzle::LineSolver _solver;
};

int Percent(double share) { return static_cast<int>(std::lround(share * 100)); }

std::string Row(const std::string& level, const std::string& size, const std::string& sweeps, const std::string& first,
                const std::string& fill) {
  char text[160];
  std::snprintf(text, sizeof text, "%-24s %-6s %9s %11s %5s", level.c_str(), size.c_str(), sweeps.c_str(),
                first.c_str(), fill.c_str());
  return text;
}
}  // namespace

PictureFigures MeasurePicture(const puzzle::GridData& grid) {
  PictureFigures figures;
  const puzzle::Clues clues = puzzle::Clues::FromGrid(grid);
  const int cells = grid.Width() * grid.Height();
  if (cells == 0) return figures;
  SweepSolver sweeps(clues);
  for (int settled = sweeps.Sweep(); settled > 0; settled = sweeps.Sweep()) {
    if (++figures.sweeps == 1) figures.firstSweepShare = static_cast<double>(settled) / cells;
  }
  figures.lineSolvable = sweeps.Settled() == sweeps.Cells();
  int filled = 0;
  for (int y = 0; y < grid.Height(); ++y)
    for (int x = 0; x < grid.Width(); ++x) filled += grid.IsGoodCell(x, y);
  figures.density = static_cast<double>(filled) / cells;
  return figures;
}

int Report(const std::string& contentDir, std::ostream& out, std::ostream& err) {
  std::vector<std::string> levels;
  std::string error;
  if (!ReadRegistryNames(contentDir, levels, error)) return err << error << '\n', 2;
  int status = 0;
  out << Row("level", "size", "sweeps", "first sweep", "fill") << '\n';
  for (const std::string& level : levels) {
    std::string picture;
    puzzle::GridData grid;
    if (!LevelPictureFile(contentDir, level, picture, error) || !ReadDesign(picture, grid, error)) {
      err << error << '\n';
      status = 2;
      continue;
    }
    const PictureFigures figures = MeasurePicture(grid);
    // A picture line logic cannot finish shows where it stalls.
    const std::string sweeps =
        figures.lineSolvable ? std::to_string(figures.sweeps) : "stalls@" + std::to_string(figures.sweeps);
    out << Row(level, std::to_string(grid.Width()) + "x" + std::to_string(grid.Height()), sweeps,
               std::to_string(Percent(figures.firstSweepShare)) + " %", std::to_string(Percent(figures.density)) + " %")
        << '\n';
  }
  err << "report: " << levels.size() << " levels\n";
  return status;
}

}  // namespace puzzle_tool
