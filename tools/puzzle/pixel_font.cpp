#include "pixel_font.h"

#include <cctype>

namespace puzzle_tool {

namespace {
// Each glyph as its five rows of three pixels run together, top row first, '#' for ink.
constexpr const char* kLetters[26] = {
    ".#.#.#####.##.#",  // a
    "##.#.###.#.###.",  // b
    ".###..#..#...##",  // c
    "##.#.##.##.###.",  // d
    "####..##.#..###",  // e
    "####..##.#..#..",  // f
    ".###..#.##.#.##",  // g
    "#.##.#####.##.#",  // h
    "###.#..#..#.###",  // i
    "..#..#..##.#.#.",  // j
    "#.##.###.#.##.#",  // k
    "#..#..#..#..###",  // l
    "#.########.##.#",  // m
    "##.#.##.##.##.#",  // n
    ".#.#.##.##.#.#.",  // o
    "##.#.###.#..#..",  // p
    ".#.#.##.###..##",  // q
    "##.#.###.#.##.#",  // r
    ".###...#...###.",  // s
    "###.#..#..#..#.",  // t
    "#.##.##.##.####",  // u
    "#.##.##.##.#.#.",  // v
    "#.##.########.#",  // w
    "#.##.#.#.#.##.#",  // x
    "#.##.#.#..#..#.",  // y
    "###..#.#.#..###",  // z
};
constexpr const char* kDigits[10] = {
    "####.##.##.####",  // 0
    ".#.##..#..#.###",  // 1
    "##...#.#.#..###",  // 2
    "##...#.#...###.",  // 3
    "#.##.####..#..#",  // 4
    "####..##...###.",  // 5
    ".###..####.####",  // 6
    "###..#.#..#..#.",  // 7
    "####.#####.####",  // 8
    "####.####..###.",  // 9
};
constexpr const char* kUnderscore = "............###";

const char* GlyphOf(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return kLetters[std::tolower(u) - 'a'];
  if (std::isdigit(u)) return kDigits[u - '0'];
  return c == '_' ? kUnderscore : nullptr;
}
}  // namespace

bool GlyphInk(char c, int x, int y) {
  const char* glyph = GlyphOf(c);
  if (!glyph || x < 0 || x >= kGlyphWidth || y < 0 || y >= kGlyphHeight) return false;
  return glyph[y * kGlyphWidth + x] == '#';
}

int TextWidth(const std::string& text, int scale) {
  if (text.empty()) return 0;
  return (static_cast<int>(text.size()) * (kGlyphWidth + 1) - 1) * scale;
}

void DrawText(engine::Picture& picture, int left, int top, const std::string& text, int scale, const uint8_t rgba[4]) {
  for (size_t i = 0; i < text.size(); ++i) {
    const int glyphLeft = left + static_cast<int>(i) * (kGlyphWidth + 1) * scale;
    for (int gy = 0; gy < kGlyphHeight; ++gy)
      for (int gx = 0; gx < kGlyphWidth; ++gx) {
        if (!GlyphInk(text[i], gx, gy)) continue;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const int px = glyphLeft + gx * scale + dx, py = top + gy * scale + dy;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            uint8_t* p =
                &picture.rgba[(static_cast<size_t>(py) * static_cast<size_t>(picture.width) + static_cast<size_t>(px)) *
                              4];
            for (int k = 0; k < 4; ++k) p[k] = rgba[k];
          }
      }
  }
}

}  // namespace puzzle_tool
