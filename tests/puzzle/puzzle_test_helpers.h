#pragma once
// Small builders shared by the puzzle tests.
#include <string>
#include <vector>

#include "puzzle/grid_data.h"
#include "puzzle/player_line_mask.h"
#include "puzzle/puzzle_log.h"

namespace puzzle::test {

// A line written cell by cell from index 0: F established filled, E established empty,
// anything else unknown.
inline PlayerLineMask MaskOf(const std::string& cells) {
  PlayerLineMask mask;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] == 'F') mask.SetFilled(static_cast<int>(i));
    if (cells[i] == 'E') mask.SetEmpty(static_cast<int>(i));
  }
  return mask;
}

// Rows written top row first, '#' for a filled cell.
inline GridData GridOf(const std::vector<std::string>& rowsTopFirst) {
  GridData grid;
  const int h = static_cast<int>(rowsTopFirst.size());
  const int w = h > 0 ? static_cast<int>(rowsTopFirst[0].size()) : 0;
  grid.Alloc(w, h);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x)
      grid.SetCell(x, h - 1 - r, rowsTopFirst[static_cast<size_t>(r)][static_cast<size_t>(x)] == '#');
  return grid;
}

inline std::vector<std::string> RowsOf(const GridData& grid) {
  std::vector<std::string> rows;
  for (int y = grid.Height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < grid.Width(); ++x) row += grid.IsGoodCell(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Collects what the puzzle code logs while alive, and restores the default sink afterwards.
class PuzzleLogCapture {
 public:
  PuzzleLogCapture() {
    PuzzleLog::SetSink([this](PuzzleLogLevel level, const std::string& text) {
      if (level == PuzzleLogLevel::Error)
        errors.push_back(text);
      else
        infos.push_back(text);
    });
  }
  ~PuzzleLogCapture() { PuzzleLog::Reset(); }
  PuzzleLogCapture(const PuzzleLogCapture&) = delete;
  PuzzleLogCapture& operator=(const PuzzleLogCapture&) = delete;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

}  // namespace puzzle::test
