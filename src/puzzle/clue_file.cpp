#include "puzzle/clue_file.h"

#include <algorithm>

#include "puzzle/puzzle_limits.h"
#include "puzzle/text_grid.h"

namespace puzzle {

std::string_view TrimBlanks(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> TrimmedLines(std::string_view all) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    if (end == std::string_view::npos) end = all.size();
    lines.push_back(TrimBlanks(all.substr(pos, end - pos)));
    pos = end + 1;
  }
  return lines;
}

bool ParseClueLine(std::string_view line, std::string_view separators, std::vector<int>& clue, std::string& error) {
  clue.clear();
  bool sawZero = false;
  size_t pos = 0;
  while (pos <= line.size()) {
    size_t end = line.find_first_of(separators, pos);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view piece = TrimBlanks(line.substr(pos, end - pos));
    pos = end + 1;
    if (piece.empty()) continue;
    int n = 0;
    if (!ParseInteger(piece, n) || n < 0 || n > kMaxPuzzleSide)
      return error = "\"" + std::string(piece.substr(0, 20)) + "\" is not a group length", false;
    if (n == 0)
      sawZero = true;
    else
      clue.push_back(n);
  }
  if (sawZero && !clue.empty()) return error = "0 stands alone: it is the clue of a line without filled cells", false;
  return true;
}

bool HasNoFilledCell(const Clues& clues) {
  const auto empty = [](const std::vector<int>& clue) { return clue.empty(); };
  return std::all_of(clues.rows.begin(), clues.rows.end(), empty) &&
         std::all_of(clues.columns.begin(), clues.columns.end(), empty);
}

}  // namespace puzzle
