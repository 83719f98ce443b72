#include "engine/render/sprite_geometry.h"

#include <algorithm>

namespace engine {

namespace {
// Splits [lo, hi] at the two borders, shrinking them evenly when they do not fit.
void Splits(float lo, float hi, float first, float last, float out[4]) {
  const float len = hi - lo;
  if (first + last > len && first + last > 0) {
    const float k = len / (first + last);
    first *= k;
    last *= k;
  }
  out[0] = lo;
  out[1] = lo + first;
  out[2] = hi - last;
  out[3] = hi;
}
}  // namespace

// Texture coordinates are written as (size - pixel) / size rather than 1 - pixel / size: the
// software renderer turns rectangles back into texel rows by truncation, and only the correctly
// rounded quotient lands exactly on a texel edge.
void DrawSprite(DrawList& list, SortKey key, const SpriteQuad& q, const Affine2& toScreen) {
  if (q.color.a <= 0 || q.rect.w == 0 || q.rect.h == 0) return;
  const Sprite* s = q.sprite;
  const Texture* tex = s ? s->texture.get() : nullptr;
  const float tw = tex ? static_cast<float>(std::max(1, tex->Width())) : 1.0f;
  const float th = tex ? static_cast<float>(std::max(1, tex->Height())) : 1.0f;
  const Rect region = s ? s->rect : Rect{0, 0, 1, 1};
  const bool snap = toScreen.AxisAligned();

  float xs[4], ys[4], us[4], vs[4];
  const bool sliced = q.sliced && s && s->HasBorder();
  if (sliced) {
    Splits(q.rect.x, q.rect.x + q.rect.w, s->border.x * q.unitsPerPixel, s->border.z * q.unitsPerPixel, xs);
    Splits(q.rect.y, q.rect.y + q.rect.h, s->border.y * q.unitsPerPixel, s->border.w * q.unitsPerPixel, ys);
    const float px[4] = {region.x, region.x + s->border.x, region.x + region.w - s->border.z, region.x + region.w};
    const float py[4] = {region.y, region.y + s->border.y, region.y + region.h - s->border.w, region.y + region.h};
    for (int i = 0; i < 4; ++i) {
      us[i] = px[i] / tw;
      vs[i] = (th - py[i]) / th;  // textures count rows from the top
    }
  } else {
    xs[0] = q.rect.x, xs[3] = q.rect.x + q.rect.w;
    ys[0] = q.rect.y, ys[3] = q.rect.y + q.rect.h;
    us[0] = region.x / tw, us[3] = (region.x + region.w) / tw;
    vs[0] = (th - region.y) / th, vs[3] = (th - region.y - region.h) / th;
  }
  // Mirroring the positions about the centre flips the picture.
  const float cx = q.rect.x + q.rect.w * 0.5f, cy = q.rect.y + q.rect.h * 0.5f;
  const int n = sliced ? 4 : 2;
  const int idx[4] = {0, sliced ? 1 : 3, 2, 3};
  list.Begin(tex, key);
  const uint32_t base = list.NextVertex();
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      float x = xs[idx[i]], y = ys[idx[j]];
      if (q.flipX) x = 2 * cx - x;
      if (q.flipY) y = 2 * cy - y;
      Vec2 p = toScreen.Apply({x, y});
      if (snap) p = SnapToPixel(p);
      list.AddVertex(p, q.color, {us[idx[i]], vs[idx[j]]});
    }
  for (int j = 0; j + 1 < n; ++j)
    for (int i = 0; i + 1 < n; ++i) {
      const uint32_t v0 = base + j * n + i, v1 = v0 + 1, v2 = v0 + n + 1, v3 = v0 + n;
      for (uint32_t v : {v0, v1, v2, v0, v2, v3}) list.AddIndex(v);
    }
}

}  // namespace engine
