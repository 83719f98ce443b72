#include "puzzle/clues.h"

#include "base/list_pool.h"
#include "puzzle/line_placements.h"
#include "puzzle/puzzle_limits.h"

namespace puzzle {

namespace {
std::vector<int> Lengths(const std::vector<Range>& groups) {
  std::vector<int> lengths;
  lengths.reserve(groups.size());
  for (const Range& g : groups) lengths.push_back(g.Count());
  return lengths;
}

std::string LineProblem(const std::vector<int>& clue, int length, const std::string& what) {
  for (int s : clue)
    if (s < 1) return what + " has a length below 1";
  if (LinePlacements::MinimumLength(clue.data(), static_cast<int>(clue.size())) > length)
    return what + " (" + FormatClue(clue) + ") needs more than its " + std::to_string(length) + " cells";
  return {};
}
}  // namespace

Clues Clues::FromGrid(const GridData& grid) {
  Clues clues;
  clues.width = grid.Width();
  clues.height = grid.Height();
  Zuvo::PooledList<Range> groups;
  for (int r = 0; r < grid.Height(); ++r) {
    grid.GetHorizontalGroups(grid.Height() - 1 - r, *groups);
    clues.rows.push_back(Lengths(*groups));
  }
  for (int x = 0; x < grid.Width(); ++x) {
    grid.GetVerticalGroups(x, *groups);  // bottom up; a picture's columns read top down
    std::vector<int> lengths = Lengths(*groups);
    clues.columns.emplace_back(lengths.rbegin(), lengths.rend());
  }
  return clues;
}

std::string Clues::Problem() const {
  if (!IsSolvableSize(width, height))
    return "a puzzle is 1 to " + std::to_string(kMaxPuzzleSide) + " cells wide and high, not " + std::to_string(width) +
           "x" + std::to_string(height);
  if (static_cast<int>(rows.size()) != height) return "the puzzle needs one clue per row";
  if (static_cast<int>(columns.size()) != width) return "the puzzle needs one clue per column";
  for (int r = 0; r < height; ++r)
    if (auto p = LineProblem(rows[static_cast<size_t>(r)], width, "row " + std::to_string(r + 1)); !p.empty()) return p;
  for (int x = 0; x < width; ++x)
    if (auto p = LineProblem(columns[static_cast<size_t>(x)], height, "column " + std::to_string(x + 1)); !p.empty())
      return p;
  return {};
}

std::string FormatClue(const std::vector<int>& clue) {
  if (clue.empty()) return "0";
  std::string text;
  for (size_t i = 0; i < clue.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(clue[i]);
  }
  return text;
}

}  // namespace puzzle
