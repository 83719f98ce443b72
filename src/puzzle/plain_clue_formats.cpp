#include "puzzle/plain_clue_formats.h"

#include "puzzle/puzzle_limits.h"
#include "puzzle/text_grid.h"

namespace puzzle {

namespace {
bool Fail(ClueFileError& error, size_t index, std::string what) {
  error = {static_cast<int>(index) + 1, std::move(what)};
  return false;
}

// Clues with their sizes taken from the sections, checked as a whole; a problem names its line.
bool Finish(ClueFile& out, ClueFileError& error) {
  out.clues.height = static_cast<int>(out.clues.rows.size());
  out.clues.width = static_cast<int>(out.clues.columns.size());
  if (out.clues.height == 0) return error = {0, "no row clues"}, false;
  if (out.clues.width == 0) return error = {0, "no column clues"}, false;
  if (const std::string problem = out.clues.Problem(); !problem.empty()) return error = {0, problem}, false;
  return true;
}

void AppendClue(std::string& text, const std::vector<int>& clue) {
  if (clue.empty()) text += '0';
  for (size_t i = 0; i < clue.size(); ++i) text += (i ? " " : "") + std::to_string(clue[i]);
  text += '\n';
}
}  // namespace

bool ReadOlsak(std::string_view text, ClueFile& out, ClueFileError& error) {
  out = ClueFile();
  const auto lines = TrimmedLines(text);
  int section = 0;  // 1 rows, 2 columns
  std::vector<int> clue;
  std::string what;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    if (line.front() == '#') {
      if (out.title.empty() && section == 0 && line.size() > 2) out.title = std::string(TrimBlanks(line.substr(1)));
      continue;
    }
    if (line.front() == ':') {
      if (++section > 2) return Fail(error, i, "a third section; the file has rows and columns only");
      continue;
    }
    if (section == 0) return Fail(error, i, "a clue before the first ':' line that opens the rows");
    if (out.clues.rows.size() + out.clues.columns.size() >= 2u * kMaxPuzzleSide)
      return Fail(error, i, "more clues than a puzzle of " + std::to_string(kMaxPuzzleSide) + " a side has");
    if (!ParseClueLine(line, " \t", clue, what)) return Fail(error, i, what);
    (section == 1 ? out.clues.rows : out.clues.columns).push_back(clue);
  }
  return Finish(out, error);
}

std::string WriteOlsak(const Clues& clues, const std::string& title) {
  std::string text;
  std::string safe;
  for (char c : title)
    if (c != '\n' && c != '\r') safe += c;
  if (!safe.empty()) text += "# " + safe + "\n";
  text += ": rows\n";
  for (const auto& clue : clues.rows) AppendClue(text, clue);
  text += ": columns\n";
  for (const auto& clue : clues.columns) AppendClue(text, clue);
  return text;
}

bool ReadCwd(std::string_view text, ClueFile& out, ClueFileError& error) {
  out = ClueFile();
  const auto lines = TrimmedLines(text);
  int sizes[2] = {0, 0};  // rows, columns
  int sizesRead = 0;
  std::vector<int> clue;
  std::string what;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    if (sizesRead < 2) {
      int& size = sizes[sizesRead];
      const char* name = sizesRead == 0 ? "the number of rows" : "the number of columns";
      if (!ParseInteger(line, size)) return Fail(error, i, std::string(name) + " must be a whole number");
      if (size < 1 || size > kMaxPuzzleSide)
        return Fail(
            error, i,
            std::string(name) + " " + std::to_string(size) + " is outside 1 to " + std::to_string(kMaxPuzzleSide));
      ++sizesRead;
      continue;
    }
    const bool isRow = static_cast<int>(out.clues.rows.size()) < sizes[0];
    if (!isRow && static_cast<int>(out.clues.columns.size()) >= sizes[1])
      return Fail(
          error, i,
          "more clues than the " + std::to_string(sizes[0]) + " rows and " + std::to_string(sizes[1]) + " columns");
    if (!ParseClueLine(line, " \t", clue, what)) return Fail(error, i, what);
    (isRow ? out.clues.rows : out.clues.columns).push_back(clue);
  }
  if (sizesRead < 2) return error = {0, "the file ends before the numbers of rows and columns"}, false;
  if (static_cast<int>(out.clues.rows.size()) < sizes[0] || static_cast<int>(out.clues.columns.size()) < sizes[1])
    return error = {0, "the file lists " + std::to_string(out.clues.rows.size()) + " row and " +
                           std::to_string(out.clues.columns.size()) + " column clues, the puzzle has " +
                           std::to_string(sizes[0]) + " and " + std::to_string(sizes[1])},
           false;
  return Finish(out, error);
}

std::string WriteCwd(const Clues& clues) {
  std::string text = std::to_string(clues.height) + "\n" + std::to_string(clues.width) + "\n";
  for (const auto& clue : clues.rows) AppendClue(text, clue);
  for (const auto& clue : clues.columns) AppendClue(text, clue);
  return text;
}

}  // namespace puzzle
