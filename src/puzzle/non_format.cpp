#include "puzzle/non_format.h"

#include <cctype>
#include <vector>

#include "puzzle/clue_file.h"
#include "puzzle/line_placements.h"
#include "puzzle/puzzle_limits.h"
#include "puzzle/text_grid.h"

namespace puzzle {

namespace {
std::string_view Trim(std::string_view s) { return TrimBlanks(s); }

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

struct Lines {
  std::vector<std::string_view> text;  // trimmed, one per line of the file
  explicit Lines(std::string_view all) : text(TrimmedLines(all)) {}
};

bool IsClueLine(std::string_view line) { return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])); }

class Reader {
 public:
  Reader(std::string_view text, NonPuzzle& out, NonError& error) : _lines(text), _out(out), _error(error) {}

  bool Read() {
    _out = NonPuzzle();
    bool hasWidth = false, hasHeight = false, hasRows = false, hasColumns = false;
    std::string_view goal;
    int goalLine = 0;
    for (_i = 0; _i < _lines.text.size(); ++_i) {
      const std::string_view line = _lines.text[_i];
      if (line.empty()) continue;
      const size_t space = line.find_first_of(" \t");
      const std::string_view key = line.substr(0, space);
      const std::string_view value = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
      if (key == "width" || key == "height") {
        bool& seen = key == "width" ? hasWidth : hasHeight;
        int& size = key == "width" ? _out.clues.width : _out.clues.height;
        if (seen) return Fail(std::string(key) + " is given twice");
        if (hasRows || hasColumns)
          return Fail(std::string(key) + " after a clue section; give width and height first, or neither");
        if (!ParseInteger(value, size)) return Fail(std::string(key) + " must be a whole number");
        if (size < 1 || size > kMaxPuzzleSide)
          return Fail(std::string(key) + " " + std::to_string(size) + " is outside 1 to " +
                      std::to_string(kMaxPuzzleSide));
        seen = true;
      } else if (key == "rows" || key == "columns") {
        const bool isRows = key == "rows";
        if (isRows ? hasRows : hasColumns) return Fail("\"" + std::string(key) + "\" is given twice");
        if (!hasWidth && !hasHeight) {
          if (!ReadOpenClues(isRows ? _out.clues.rows : _out.clues.columns)) return false;
          (isRows ? hasRows : hasColumns) = true;
          continue;
        }
        if (!hasWidth || !hasHeight) return Fail("\"" + std::string(key) + "\" before both width and height");
        if (!ReadClues(isRows ? _out.clues.rows : _out.clues.columns, isRows ? _out.clues.height : _out.clues.width,
                       isRows ? _out.clues.width : _out.clues.height, isRows ? "row" : "column"))
          return false;
        (isRows ? hasRows : hasColumns) = true;
      } else if (key == "goal") {
        goal = Unquote(value);
        goalLine = static_cast<int>(_i) + 1;
      } else if (key == "title") {
        _out.title = std::string(Unquote(value));
      } else if (IsClueLine(line)) {
        return Fail("a clue outside the \"rows\" and \"columns\" sections");
      }
      // Any other key belongs to other tools (by, catalogue, copyright, license, ...).
    }
    if (!hasWidth && !hasHeight && hasRows && hasColumns) {
      // A plain list of clues: the sizes are the counts.
      _out.clues.height = static_cast<int>(_out.clues.rows.size());
      _out.clues.width = static_cast<int>(_out.clues.columns.size());
      if (const std::string problem = _out.clues.Problem(); !problem.empty()) return _error = {0, problem}, false;
      hasWidth = hasHeight = true;
    }
    const char* missing = !hasWidth     ? "width"
                          : !hasHeight  ? "height"
                          : !hasRows    ? "rows"
                          : !hasColumns ? "columns"
                                        : nullptr;
    if (missing) {
      _error = {0, std::string("missing the \"") + missing + "\" " + (hasWidth && hasHeight ? "section" : "line")};
      return false;
    }
    if (!goal.empty() && !ReadGoal(goal, goalLine)) return false;
    return true;
  }

 private:
  bool Fail(std::string what) {
    _error = {static_cast<int>(_i) + 1, std::move(what)};
    return false;
  }

  // `count` clue lines after the section's key line, blank lines skipped.
  bool ReadClues(std::vector<std::vector<int>>& clues, int count, int length, const char* what) {
    const size_t keyLine = _i;
    clues.clear();
    while (static_cast<int>(clues.size()) < count) {
      ++_i;
      if (_i >= _lines.text.size()) {
        _i = keyLine;
        return Fail("the section lists " + std::to_string(clues.size()) + " " + what + " clues, the puzzle has " +
                    std::to_string(count));
      }
      const std::string_view line = _lines.text[_i];
      if (line.empty()) continue;
      if (!IsClueLine(line))
        return Fail("expected the clue of " + std::string(what) + " " + std::to_string(clues.size() + 1) + " of " +
                    std::to_string(count));
      std::vector<int> clue;
      if (!ParseClue(line, clue)) return false;
      if (LinePlacements::MinimumLength(clue.data(), static_cast<int>(clue.size())) > length)
        return Fail("the clue " + FormatClue(clue) + " needs more than the " + std::to_string(length) +
                    " cells of its " + what);
      clues.push_back(std::move(clue));
    }
    return true;
  }

  // Clue lines after the section's key line up to the next line that is not a clue; blank
  // lines skipped.
  bool ReadOpenClues(std::vector<std::vector<int>>& clues) {
    clues.clear();
    while (_i + 1 < _lines.text.size()) {
      const std::string_view line = _lines.text[_i + 1];
      if (!line.empty() && !IsClueLine(line)) break;
      ++_i;
      if (line.empty()) continue;
      if (clues.size() >= static_cast<size_t>(kMaxPuzzleSide))
        return Fail("more than " + std::to_string(kMaxPuzzleSide) + " clues in the section");
      std::vector<int> clue;
      if (!ParseClue(line, clue)) return false;
      clues.push_back(std::move(clue));
    }
    return true;
  }

  bool ParseClue(std::string_view line, std::vector<int>& clue) {
    std::string what;
    if (!ParseClueLine(line, ", \t", clue, what)) return Fail(what);
    return true;
  }

  bool ReadGoal(std::string_view goal, int line) {
    const int w = _out.clues.width, h = _out.clues.height;
    _i = static_cast<size_t>(line - 1);
    if (goal.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
      return Fail("the goal has " + std::to_string(goal.size()) + " cells, the puzzle " + std::to_string(w * h));
    _out.goal.Alloc(w, h);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) {
        const char c = goal[static_cast<size_t>(r) * w + x];
        if (c != '0' && c != '1') return Fail("the goal holds only 0 and 1");
        _out.goal.SetCell(x, h - 1 - r, c == '1');
      }
    _out.hasGoal = true;
    return true;
  }

  Lines _lines;
  NonPuzzle& _out;
  NonError& _error;
  size_t _i = 0;
};
}  // namespace

bool ReadNon(std::string_view text, NonPuzzle& out, NonError& error) { return Reader(text, out, error).Read(); }

std::string WriteNon(const Clues& clues, const std::string& title, const GridData* goal) {
  std::string text;
  std::string safeTitle;
  for (char c : title)
    if (c != '"' && c != '\n' && c != '\r') safeTitle += c;
  if (!safeTitle.empty()) text += "title \"" + safeTitle + "\"\n";
  text += "width " + std::to_string(clues.width) + "\nheight " + std::to_string(clues.height) + "\n\nrows\n";
  for (const auto& clue : clues.rows) text += FormatClue(clue) + "\n";
  text += "\ncolumns\n";
  for (const auto& clue : clues.columns) text += FormatClue(clue) + "\n";
  if (goal && goal->Width() == clues.width && goal->Height() == clues.height) {
    text += "\ngoal \"";
    for (int y = goal->Height() - 1; y >= 0; --y)
      for (int x = 0; x < goal->Width(); ++x) text += goal->IsGoodCell(x, y) ? '1' : '0';
    text += "\"\n";
  }
  return text;
}

}  // namespace puzzle
