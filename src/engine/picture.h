#pragma once
// A picture with pixel access: RGBA bytes, rows stored top row first as files store them.
// Pixel queries take y from the bottom, as the grid and the game engines' textures count.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, top row first

  bool Empty() const { return width <= 0 || height <= 0; }
  // Pixel (x, y) with y counted from the bottom row; channels 0..255.
  const uint8_t* PixelFromBottom(int x, int y) const {
    return &rgba[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  }
  Color ColorFromBottom(int x, int y) const {
    const uint8_t* p = PixelFromBottom(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

}  // namespace engine
