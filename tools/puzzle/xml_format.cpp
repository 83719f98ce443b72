#include "xml_format.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "puzzle/puzzle_limits.h"
#include "puzzle/text_grid.h"

namespace puzzle_tool {

namespace {
using puzzle::ClueFileError;

class XmlReader {
 public:
  XmlReader(std::string_view text, puzzle::ClueFile& out, ClueFileError& error)
      : _text(text), _out(out), _error(error) {}

  bool Read() {
    _out = puzzle::ClueFile();
    const pugi::xml_parse_result parsed = _doc.load_buffer(_text.data(), _text.size(), pugi::parse_default);
    if (!parsed) return Fail(parsed.offset, std::string("not well-formed XML: ") + parsed.description());
    pugi::xml_node puzzle = _doc.child("puzzleset").child("puzzle");
    if (!puzzle) puzzle = _doc.child("puzzle");
    if (!puzzle) return Fail(_doc.first_child(), "no <puzzle> element (in a <puzzleset> or alone)");
    const std::string type = puzzle.attribute("type").as_string("grid");
    if (type != "grid") return Fail(puzzle, "a puzzle of type \"" + type + "\"; only grid puzzles are read");
    if (!ReadColours(puzzle)) return false;
    _out.title = puzzle.child_value("title");
    bool hasRows = false, hasColumns = false;
    for (pugi::xml_node clues : puzzle.children("clues")) {
      const std::string which = clues.attribute("type").as_string();
      if (which != "rows" && which != "columns")
        return Fail(clues, "<clues> needs type=\"rows\" or type=\"columns\", not \"" + which + "\"");
      bool& seen = which == "rows" ? hasRows : hasColumns;
      if (seen) return Fail(clues, "the " + which + " clues are given twice");
      seen = true;
      if (!ReadClues(clues, which == "rows" ? _out.clues.rows : _out.clues.columns)) return false;
    }
    if (!hasRows) return Fail(puzzle, "no <clues type=\"rows\">");
    if (!hasColumns) return Fail(puzzle, "no <clues type=\"columns\">");
    _out.clues.height = static_cast<int>(_out.clues.rows.size());
    _out.clues.width = static_cast<int>(_out.clues.columns.size());
    if (const std::string problem = _out.clues.Problem(); !problem.empty()) return Fail(puzzle, problem);
    for (pugi::xml_node solution : puzzle.children("solution"))
      if (std::string(solution.attribute("type").as_string("goal")) == "goal") return ReadGoal(solution);
    return true;
  }

 private:
  bool Fail(ptrdiff_t offset, std::string what) {
    _error = {LineAt(offset), std::move(what)};
    return false;
  }
  bool Fail(pugi::xml_node node, std::string what) { return Fail(node ? node.offset_debug() : -1, std::move(what)); }

  int LineAt(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const size_t end = std::min(static_cast<size_t>(offset), _text.size());
    return 1 + static_cast<int>(std::count(_text.begin(), _text.begin() + static_cast<ptrdiff_t>(end), '\n'));
  }

  // Two colours at most, the background one named by defaultcolor (white unless it says so).
  bool ReadColours(pugi::xml_node puzzle) {
    _background = puzzle.attribute("defaultcolor").as_string("white");
    int colours = 0;
    for (pugi::xml_node colour : puzzle.children("color")) {
      ++colours;
      const std::string name = colour.attribute("name").as_string();
      const std::string mark = colour.attribute("char").as_string();
      if (name == _background && !mark.empty()) _backgroundChar = mark[0];
      if (name != _background) _ink = name;
    }
    if (colours > 2)
      return Fail(puzzle, "a puzzle of " + std::to_string(colours) + " colours; only black and white ones are read");
    return true;
  }

  bool ReadClues(pugi::xml_node clues, std::vector<std::vector<int>>& out) {
    for (pugi::xml_node line : clues.children()) {
      if (line.type() != pugi::node_element) continue;
      if (std::string(line.name()) != "line")
        return Fail(line, "<" + std::string(line.name()) + "> inside <clues>; expected <line>");
      if (out.size() >= static_cast<size_t>(puzzle::kMaxPuzzleSide))
        return Fail(line, "more than " + std::to_string(puzzle::kMaxPuzzleSide) + " lines");
      std::vector<int> clue;
      for (pugi::xml_node count : line.children()) {
        if (count.type() != pugi::node_element) continue;
        if (std::string(count.name()) != "count")
          return Fail(count, "<" + std::string(count.name()) + "> inside <line>; expected <count>");
        const std::string colour = count.attribute("color").as_string();
        if (!colour.empty() && colour != _ink && !_ink.empty())
          return Fail(count, "a count of colour \"" + colour + "\"; only black and white puzzles are read");
        int n = 0;
        if (!puzzle::ParseInteger(count.child_value(), n) || n < 1 || n > puzzle::kMaxPuzzleSide)
          return Fail(count, "\"" + std::string(count.child_value()).substr(0, 20) + "\" is not a group length");
        clue.push_back(n);
      }
      out.push_back(std::move(clue));
    }
    return true;
  }

  // The rows between bars; the background character (or a blank) is an empty cell.
  bool ReadGoal(pugi::xml_node solution) {
    pugi::xml_node image = solution.child("image");
    if (!image) return Fail(solution, "a <solution> without <image>");
    const int w = _out.clues.width, h = _out.clues.height;
    std::vector<std::string> rows;
    std::istringstream lines(image.child_value());
    for (std::string line; std::getline(lines, line);) {
      const size_t open = line.find('|');
      if (open == std::string::npos) continue;
      const size_t close = line.find('|', open + 1);
      if (close == std::string::npos) return Fail(image, "a row of the solution without its closing '|'");
      rows.push_back(line.substr(open + 1, close - open - 1));
    }
    if (static_cast<int>(rows.size()) != h)
      return Fail(image, "the solution has " + std::to_string(rows.size()) + " rows, the puzzle " + std::to_string(h));
    _out.goal.Alloc(w, h);
    for (int r = 0; r < h; ++r) {
      if (static_cast<int>(rows[static_cast<size_t>(r)].size()) != w)
        return Fail(image,
                    "row " + std::to_string(r + 1) + " of the solution is not " + std::to_string(w) + " cells wide");
      for (int x = 0; x < w; ++x) {
        const char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
        if (c == '?') return Fail(image, "the solution leaves a cell open ('?')");
        _out.goal.SetCell(x, h - 1 - r, c != _backgroundChar && c != ' ');
      }
    }
    _out.hasGoal = true;
    return true;
  }

  std::string_view _text;
  puzzle::ClueFile& _out;
  ClueFileError& _error;
  pugi::xml_document _doc;
  std::string _background, _ink;
  char _backgroundChar = '.';
};

void AppendClues(pugi::xml_node puzzle, const char* type, const std::vector<std::vector<int>>& clues) {
  pugi::xml_node node = puzzle.append_child("clues");
  node.append_attribute("type") = type;
  for (const auto& clue : clues) {
    pugi::xml_node line = node.append_child("line");
    for (int n : clue) line.append_child("count").text() = n;
  }
}
}  // namespace

bool ReadPuzzleXml(std::string_view text, puzzle::ClueFile& out, ClueFileError& error) {
  return XmlReader(text, out, error).Read();
}

std::string WritePuzzleXml(const puzzle::Clues& clues, const std::string& title, const puzzle::GridData* goal) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  pugi::xml_node puzzle = doc.append_child("puzzleset").append_child("puzzle");
  puzzle.append_attribute("type") = "grid";
  puzzle.append_attribute("defaultcolor") = "white";
  if (!title.empty()) puzzle.append_child("title").text() = title.c_str();
  pugi::xml_node white = puzzle.append_child("color");
  white.append_attribute("name") = "white";
  white.append_attribute("char") = ".";
  white.text() = "fff";
  pugi::xml_node black = puzzle.append_child("color");
  black.append_attribute("name") = "black";
  black.append_attribute("char") = "X";
  black.text() = "000";
  AppendClues(puzzle, "columns", clues.columns);
  AppendClues(puzzle, "rows", clues.rows);
  if (goal && goal->Width() == clues.width && goal->Height() == clues.height) {
    std::string image = "\n";
    for (int y = goal->Height() - 1; y >= 0; --y) {
      image += '|';
      for (int x = 0; x < goal->Width(); ++x) image += goal->IsGoodCell(x, y) ? 'X' : '.';
      image += "|\n";
    }
    pugi::xml_node solution = puzzle.append_child("solution");
    solution.append_attribute("type") = "goal";
    solution.append_child("image").text() = image.c_str();
  }
  std::ostringstream text;
  doc.save(text, "  ");
  return text.str();
}

}  // namespace puzzle_tool
