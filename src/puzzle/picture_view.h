#pragma once
// A borrowed view of a picture's pixels as the engine stores them: RGBA bytes, four per pixel,
// rows from the top of the picture down. The puzzle reads pictures only through this view.
#include <cstddef>
#include <cstdint>

namespace puzzle {

struct PictureView {
  int width = 0;
  int height = 0;
  const uint8_t* rgba = nullptr;  // width * height * 4 bytes, top row first
  size_t byteCount = 0;           // bytes available at rgba

  // Red byte of pixel x of the y-th row counted from the bottom.
  uint8_t RedFromBottom(int x, int y) const {
    return rgba[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  }
};

}  // namespace puzzle
