#pragma once
// A 3x5 pixel font for labels in the tool's images: the letters (lower case drawn as capitals),
// the digits and '_'. Any other character is drawn as a blank of the same width.
#include <cstdint>
#include <string>

#include "engine/picture.h"

namespace puzzle_tool {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

// Whether pixel (x, y) of `c`'s glyph is ink, y counted from the top.
bool GlyphInk(char c, int x, int y);

// The width `text` takes at `scale` image pixels per font pixel, one font pixel between letters.
int TextWidth(const std::string& text, int scale);

// Draws `text` with its top left corner at (left, top), top row first as the picture stores it;
// pixels outside the picture are skipped.
void DrawText(engine::Picture& picture, int left, int top, const std::string& text, int scale, const uint8_t rgba[4]);

}  // namespace puzzle_tool
