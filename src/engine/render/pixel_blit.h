#pragma once
// Upright, whole-pixel rectangles of pixel art drawn straight into a 32-bit ARGB frame, scaled by
// nearest texel, tinted and blended. The software target draws most of a screen this way (the
// background, cells, strips, monsters): several times faster than SDL's two textured triangles,
// and, unlike SDL's own clipped blits, every pixel takes the texel it takes in an unclipped draw,
// so redrawing a changed region cut to its rectangle matches the whole frame exactly.
#include <cstdint>

namespace engine {

struct BlitTarget {
  uint32_t* pixels = nullptr;  // 0xAARRGGBB
  int pitch = 0;               // in pixels
  int width = 0, height = 0;
  int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // drawing stays inside
};

struct NearestBlit {
  int dstX0 = 0, dstY0 = 0, dstX1 = 0, dstY1 = 0;  // target pixels
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;      // texels, from the picture's top-left
  bool flipX = false, flipY = false;
  uint8_t r = 255, g = 255, b = 255, a = 255;  // the tint
  bool blend = true;                           // false: the texels replace the target
};

// Pixels of a picture in the target's layout, 0xAARRGGBB, top row first.
struct BlitSource {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
};

void BlitNearest(BlitTarget& target, const BlitSource& source, const NearestBlit& blit);

}  // namespace engine
