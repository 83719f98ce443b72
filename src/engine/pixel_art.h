#pragma once
// The project's pixel-art text format, used for level pictures and for the game's art:
//
//   ; a comment line starts with ';'
//   palette
//   . #f4ead5 empty      one character, its colour (#rrggbb or #rrggbbaa), filled or empty
//   # #2b2118 filled
//   rows
//   ..#..                one character per pixel, top row first, every row as wide as the first
//
// "filled" says whether the pixel counts as a filled cell when the picture is a level.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture.h"

namespace engine {

struct PixelArt {
  Picture colors;               // the picture as drawn
  std::vector<uint8_t> filled;  // 1 per filled pixel, same layout as the picture (top row first)

  // Black where filled, white elsewhere: a picture whose red channel gives the cells.
  Picture DesignPicture() const;
};

// Largest side accepted, far above any art or level, so a corrupt file cannot exhaust memory.
constexpr int kMaxPixelArtSide = 4096;

// Parses `text`; on failure returns false with `error` as "NAME:LINE: what is wrong".
bool ParsePixelArt(std::string_view text, const std::string& sourceName, PixelArt& out, std::string& error);

// Writes `art` back in the same format (palette built from the distinct colours).
std::string WritePixelArt(const PixelArt& art);

}  // namespace engine
