#include "engine/render/pixel_blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {
uint32_t Mul(uint32_t x, uint32_t y) { return (x * y + 127) / 255; }

// The texel of a target pixel depends on the pixel's place in the whole rectangle only, never on
// where a clip cuts it.
int TexelOf(int offset, int dstSize, int srcSize, bool flip) {
  const int t =
      static_cast<int>((2 * static_cast<int64_t>(offset) + 1) * srcSize / (2 * static_cast<int64_t>(dstSize)));
  return flip ? srcSize - 1 - t : t;
}
}  // namespace

void BlitNearest(BlitTarget& target, const BlitSource& source, const NearestBlit& b) {
  const int x0 = std::max({b.dstX0, target.clipX0, 0}), x1 = std::min({b.dstX1, target.clipX1, target.width});
  const int y0 = std::max({b.dstY0, target.clipY0, 0}), y1 = std::min({b.dstY1, target.clipY1, target.height});
  const int dstW = b.dstX1 - b.dstX0, dstH = b.dstY1 - b.dstY0;
  if (x0 >= x1 || y0 >= y1 || dstW <= 0 || dstH <= 0 || b.srcW <= 0 || b.srcH <= 0) return;
  if (b.srcX < 0 || b.srcY < 0 || b.srcX + b.srcW > source.width || b.srcY + b.srcH > source.height) return;

  thread_local std::vector<int> columns;
  columns.resize(static_cast<size_t>(x1 - x0));
  for (int x = x0; x < x1; ++x)
    columns[static_cast<size_t>(x - x0)] = b.srcX + TexelOf(x - b.dstX0, dstW, b.srcW, b.flipX);
  const bool tinted = b.r != 255 || b.g != 255 || b.b != 255 || b.a != 255;
  const size_t span = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);
  int lastRow = -1;
  for (int y = y0; y < y1; ++y) {
    const int row = b.srcY + TexelOf(y - b.dstY0, dstH, b.srcH, b.flipY);
    uint32_t* dst = target.pixels + static_cast<size_t>(y) * target.pitch;
    if (!b.blend && !tinted && row == lastRow) {
      // A picture scaled up repeats its rows: a copy of the row above.
      std::memcpy(dst + x0, dst - target.pitch + x0, span);
      continue;
    }
    lastRow = row;
    const uint32_t* src = source.pixels + static_cast<size_t>(row) * source.width;
    for (int x = x0; x < x1; ++x) {
      const uint32_t t = src[columns[static_cast<size_t>(x - x0)]];
      uint32_t a = t >> 24, r = (t >> 16) & 0xff, g = (t >> 8) & 0xff, bl = t & 0xff;
      if (tinted) r = Mul(r, b.r), g = Mul(g, b.g), bl = Mul(bl, b.b), a = Mul(a, b.a);
      if (!b.blend || a == 255) {
        dst[x] = 0xff000000u | (r << 16) | (g << 8) | bl;
      } else if (a != 0) {
        const uint32_t d = dst[x], inv = 255 - a;
        const uint32_t dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff, da = d >> 24;
        dst[x] = ((a + Mul(da, inv)) << 24) | ((Mul(r, a) + Mul(dr, inv)) << 16) | ((Mul(g, a) + Mul(dg, inv)) << 8) |
                 (Mul(bl, a) + Mul(db, inv));
      }
    }
  }
}

}  // namespace engine
