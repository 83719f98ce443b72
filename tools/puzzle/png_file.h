#pragma once
// PNG pictures for the puzzle tool through libpng, so that the tool needs no SDL: decoding from
// bytes in memory into RGBA, and writing RGBA as an 8-bit RGBA PNG.
#include <string>

#include "engine/picture.h"

namespace puzzle_tool {

// Any PNG libpng reads (palette, grey, 16-bit, interlaced) as RGBA bytes, top row first.
// Sides above `maxSide` are refused before any pixel is decoded. False with `error` saying why.
bool DecodePng(const std::string& bytes, int maxSide, engine::Picture& out, std::string& error);
// The picture as PNG bytes.
bool EncodePng(const engine::Picture& picture, std::string& out, std::string& error);

}  // namespace puzzle_tool
