#pragma once
// Pixel art as a PNG of a given size: the picture in its own colours, each pixel a square block
// (nearest texel), centred on a transparent square when the art is not square. The build makes
// the desktop icons of the game this way.
#include <iosfwd>
#include <string>

#include "engine/picture.h"
#include "engine/pixel_art.h"

namespace puzzle_tool {

constexpr int kMaxRenderSide = 4096;

// `art`'s colours scaled to a `side` x `side` picture.
engine::Picture RenderSquare(const engine::PixelArt& art, int side);

// Reads the .pxl file `in` and writes `outFile`, `side` pixels square. Exit status 0, or 2 when
// the art cannot be read, the side is outside 1..kMaxRenderSide, or the PNG cannot be written.
int Render(const std::string& in, const std::string& outFile, int side, std::ostream& out, std::ostream& err);

}  // namespace puzzle_tool
