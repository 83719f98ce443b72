#include "engine/pixel_art.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "engine/math.h"

namespace engine {

namespace {
struct PaletteEntry {
  uint8_t rgba[4];
  bool filled;
};

// Line ends (LF or CRLF) and trailing blanks, which editors leave behind, do not count.
std::string_view StripLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// A palette character is printable, not a blank, and not ';', which starts a comment line.
bool IsPaletteCharacter(char c) { return c > ' ' && c < 127 && c != ';'; }

bool ParseHexColor(std::string_view text, uint8_t out[4]) {
  std::string s(text);
  Color c;
  if (!Color::FromHex(s.c_str(), c)) return false;
  const float ch[4] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(ch[i] * 255.0f + 0.5f);
  return true;
}

std::string Where(const std::string& name, int line) { return name + ":" + std::to_string(line) + ": "; }
}  // namespace

Picture PixelArt::DesignPicture() const {
  Picture p;
  p.width = colors.width;
  p.height = colors.height;
  p.rgba.resize(colors.rgba.size());
  for (size_t i = 0; i < filled.size(); ++i) {
    const uint8_t v = filled[i] ? 0 : 255;
    p.rgba[i * 4 + 0] = p.rgba[i * 4 + 1] = p.rgba[i * 4 + 2] = v;
    p.rgba[i * 4 + 3] = 255;
  }
  return p;
}

bool ParsePixelArt(std::string_view text, const std::string& name, PixelArt& out, std::string& error) {
  enum class Section { None, Palette, Rows } section = Section::None;
  std::map<char, PaletteEntry> palette;
  std::vector<std::string_view> rows;
  int lineNo = 0;
  int firstRowLine = 0;
  size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // a UTF-8 byte order mark
  while (pos <= text.size()) {
    const size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = StripLineEnd(text.substr(pos, end - pos));
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.front() == ';') continue;
    if (line == "palette") {
      if (section != Section::None) return error = Where(name, lineNo) + "\"palette\" must come first", false;
      section = Section::Palette;
      continue;
    }
    if (line == "rows") {
      if (section != Section::Palette) return error = Where(name, lineNo) + "\"rows\" before \"palette\"", false;
      section = Section::Rows;
      continue;
    }
    if (section == Section::None) {
      if (line.empty()) continue;
      return error = Where(name, lineNo) + "expected \"palette\"", false;
    }
    if (section == Section::Palette) {
      if (line.empty()) continue;
      // "c #rrggbb[aa] [filled|empty]"
      if (line.size() < 3 || line[1] != ' ' || line[0] == ' ')
        return error = Where(name, lineNo) + "palette entry must be: CHAR #COLOUR [filled|empty]", false;
      if (!IsPaletteCharacter(line[0]))
        return error = Where(name, lineNo) + "a palette character is printable and not ';' (which starts a comment)",
               false;
      std::string_view rest = line.substr(2);
      const size_t space = rest.find(' ');
      const std::string_view colour = rest.substr(0, space);
      std::string_view kind = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
      PaletteEntry entry{};
      if (!ParseHexColor(colour, entry.rgba))
        return error = Where(name, lineNo) + "bad colour \"" + std::string(colour) + "\"", false;
      if (kind.empty() || kind == "empty") {
        entry.filled = false;
      } else if (kind == "filled") {
        entry.filled = true;
      } else {
        return error = Where(name, lineNo) + "expected \"filled\" or \"empty\", found \"" + std::string(kind) + "\"",
               false;
      }
      if (palette.count(line[0]))
        return error = Where(name, lineNo) + "palette character '" + std::string(1, line[0]) + "' defined twice", false;
      palette[line[0]] = entry;
      continue;
    }
    // Rows: a blank line ends the picture; anything after it must be blank too.
    if (line.empty()) {
      if (end >= text.size()) break;
      // Allow trailing blank lines only.
      const std::string_view restText = text.substr(pos);
      if (restText.find_first_not_of("\r\n \t") != std::string_view::npos)
        return error = Where(name, lineNo) + "blank line inside the rows", false;
      break;
    }
    if (rows.empty()) firstRowLine = lineNo;
    if (!rows.empty() && line.size() != rows.front().size())
      return error = Where(name, lineNo) + "row is " + std::to_string(line.size()) + " pixels wide, the first row is " +
                     std::to_string(rows.front().size()),
             false;
    if (static_cast<int>(line.size()) > kMaxPixelArtSide || static_cast<int>(rows.size()) >= kMaxPixelArtSide)
      return error = Where(name, lineNo) + "picture larger than " + std::to_string(kMaxPixelArtSide) + " pixels", false;
    for (size_t i = 0; i < line.size(); ++i)
      if (!palette.count(line[i]))
        return error = Where(name, lineNo) + "unknown palette character '" + std::string(1, line[i]) + "' at column " +
                       std::to_string(i + 1),
               false;
    rows.push_back(line);
    if (end >= text.size()) break;
  }
  if (section != Section::Rows) return error = Where(name, lineNo) + "missing \"rows\" section", false;
  if (rows.empty()) return error = Where(name, lineNo) + "no rows", false;
  (void)firstRowLine;

  const int w = static_cast<int>(rows.front().size());
  const int h = static_cast<int>(rows.size());
  out.colors.width = w;
  out.colors.height = h;
  out.colors.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  out.filled.assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const PaletteEntry& e = palette[rows[static_cast<size_t>(y)][static_cast<size_t>(x)]];
      const size_t i = static_cast<size_t>(y) * w + x;
      for (int c = 0; c < 4; ++c) out.colors.rgba[i * 4 + c] = e.rgba[c];
      out.filled[i] = e.filled ? 1 : 0;
    }
  return true;
}

namespace {
// Every character a palette may use, the two classic ones first.
std::string PaletteSymbols() {
  std::string symbols = ".#";
  for (char c = '!'; c < 127; ++c)
    if (IsPaletteCharacter(c) && c != '.' && c != '#') symbols += c;
  return symbols;
}

using ColourKey = std::array<uint8_t, 5>;  // r, g, b, a, filled

int Distance(const ColourKey& a, const ColourKey& b) {
  int d = 0;
  for (int i = 0; i < 4; ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
  return d;
}
}  // namespace

std::string WritePixelArt(const PixelArt& art) {
  static const std::string kSymbols = PaletteSymbols();
  const int w = std::max(art.colors.width, 0), h = std::max(art.colors.height, 0);
  const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
  const auto keyAt = [&](size_t i) {
    ColourKey key{};
    if (art.colors.rgba.size() >= (i + 1) * 4)
      for (int c = 0; c < 4; ++c) key[c] = art.colors.rgba[i * 4 + c];
    key[4] = art.filled.size() > i && art.filled[i] ? 1 : 0;
    return key;
  };

  // Distinct colours in order of appearance; the first of each kind gets the classic symbol
  // ('#' filled, '.' empty), the others the next free ones.
  std::map<ColourKey, char> symbols;
  std::vector<ColourKey> order;
  for (size_t i = 0; i < pixels; ++i)
    if (symbols.emplace(keyAt(i), 0).second) order.push_back(keyAt(i));
  std::string used;
  for (const ColourKey& key : order) {
    const char classic = key[4] ? '#' : '.';
    if (used.find(classic) == std::string::npos) symbols[key] = classic, used += classic;
  }
  for (const ColourKey& key : order) {
    if (symbols[key] != 0) continue;
    for (char c : kSymbols)
      if (used.find(c) == std::string::npos) {
        symbols[key] = c;
        used += c;
        break;
      }
  }
  std::string palette = "palette\n";
  for (const ColourKey& key : order) {
    if (symbols[key] == 0) continue;
    char line[64];
    std::snprintf(line, sizeof line, "%c #%02x%02x%02x%02x %s\n", symbols[key], key[0], key[1], key[2], key[3],
                  key[4] ? "filled" : "empty");
    palette += line;
  }
  // More colours than symbols: the nearest colour of the same kind stands in, so the cells stay
  // right and only the shade changes. Each kind present has its classic symbol.
  for (const ColourKey& key : order) {
    if (symbols[key] != 0) continue;
    const ColourKey* best = nullptr;
    for (const ColourKey& other : order)
      if (other[4] == key[4] && symbols[other] != 0 && (!best || Distance(other, key) < Distance(*best, key)))
        best = &other;
    symbols[key] = symbols[*best];
  }

  std::string rows = "rows\n";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) rows += symbols[keyAt(static_cast<size_t>(y) * w + x)];
    rows += '\n';
  }
  return palette + rows;
}

}  // namespace engine
