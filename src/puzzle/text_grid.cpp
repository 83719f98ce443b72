#include "puzzle/text_grid.h"

#include <charconv>
#include <vector>

#include "puzzle/puzzle_limits.h"

namespace puzzle {

namespace {
std::string_view TrimBlanks(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Every piece between single spaces, empty pieces included.
void SplitAtSpaces(std::string_view line, std::vector<std::string_view>& pieces) {
  pieces.clear();
  size_t start = 0;
  while (true) {
    const size_t space = line.find(' ', start);
    if (space == std::string_view::npos) {
      pieces.push_back(line.substr(start));
      return;
    }
    pieces.push_back(line.substr(start, space - start));
    start = space + 1;
  }
}

class LineReader {
 public:
  explicit LineReader(std::string_view text) : _text(text) {}
  // The next line without its end of line (LF or CRLF); false at the end of the text.
  bool Next(std::string_view& line) {
    if (_pos >= _text.size()) return false;  // a final line end starts no further line
    size_t end = _text.find('\n', _pos);
    if (end == std::string_view::npos) end = _text.size();
    line = _text.substr(_pos, end - _pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    _pos = end + 1;
    ++_number;
    return true;
  }
  int Number() const { return _number; }

 private:
  std::string_view _text;
  size_t _pos = 0;
  int _number = 0;
};
}  // namespace

bool ParseInteger(std::string_view text, int& out) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool ReadTextGrid(std::string_view text, GridData& out, TextGridError& error) {
  out = GridData();
  LineReader reader(text);
  std::string_view line;
  const auto fail = [&](int lineNo, std::string what) {
    error = {lineNo, std::move(what)};
    return false;
  };

  for (int i = 0; i < 3; ++i)
    if (!reader.Next(line)) return fail(0, "the file ends before the size line (line 3)");

  std::vector<std::string_view> pieces;
  SplitAtSpaces(line, pieces);
  int width = 0, height = 0;
  if (pieces.size() != 2) return fail(reader.Number(), "the size line must be \"WIDTH HEIGHT\"");
  if (!ParseInteger(pieces[0], width) || !ParseInteger(pieces[1], height))
    return fail(reader.Number(), "the size line must hold two integers");
  if (!IsSupportedGridSize(width, height))
    return fail(reader.Number(), "a grid is 1 to " + std::to_string(kMaxLineLength) + " cells wide and high, not " +
                                     std::to_string(width) + "x" + std::to_string(height));
  out.Alloc(width, height);

  if (!reader.Next(line)) return fail(0, "the file ends before the rows");
  for (int y = 0; y < height; ++y) {
    if (!reader.Next(line))
      return fail(0, "the grid has " + std::to_string(height) + " rows but the file holds only " + std::to_string(y));
    SplitAtSpaces(TrimBlanks(line), pieces);
    for (size_t x = 0; x < pieces.size() && x < static_cast<size_t>(width); ++x)
      out.SetCell(static_cast<int>(x), y, pieces[x] == "C");
    if (pieces.size() != static_cast<size_t>(width))
      return fail(reader.Number(), "the row has " + std::to_string(pieces.size()) + " cells, the grid is " +
                                       std::to_string(width) + " wide");
  }
  return true;
}

std::string WriteTextGrid(const GridData& grid) {
  std::string text = "nonoquest text grid\nC is a filled cell, . an empty one\n";
  text += std::to_string(grid.Width()) + " " + std::to_string(grid.Height()) + "\n";
  text += "rows from the bottom up\n";
  for (int y = 0; y < grid.Height(); ++y) {
    for (int x = 0; x < grid.Width(); ++x) {
      if (x > 0) text += ' ';
      text += grid.IsGoodCell(x, y) ? 'C' : '.';
    }
    text += '\n';
  }
  return text;
}

}  // namespace puzzle
