#include "engine/render/sprite_shine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/static_state.h"
#include "engine/render/texture.h"
#include "engine/time.h"

namespace engine {

namespace {
constexpr float SWEEP_SHARE = 0.4f;  // of each period; the band rests for the rest

float FloatOr(const Material& m, std::string_view property, float fallback) {
  return m.HasProperty(property) ? m.GetFloat(property) : fallback;
}

// The sprite's picture in white, alpha kept: laid over the sprite at some alpha it lightens
// exactly the sprite's own pixels. One per texture, rebuilt when the texture's pixels change.
struct Silhouette {
  std::weak_ptr<Texture> source;
  uint64_t version = 0;
  TexturePtr white;
};
std::vector<Silhouette>& Silhouettes() {
  static std::vector<Silhouette> all;
  return all;
}

const Texture* SilhouetteOf(const TexturePtr& texture) {
  auto& all = Silhouettes();
  for (Silhouette& s : all) {
    if (s.source.owner_before(texture) || texture.owner_before(s.source)) continue;
    if (s.version == texture->Version()) return s.white.get();
    s.version = texture->Version();
    Picture p = texture->GetPicture();
    for (size_t k = 0; k + 3 < p.rgba.size(); k += 4) p.rgba[k] = p.rgba[k + 1] = p.rgba[k + 2] = 255;
    s.white->SetPicture(std::move(p));
    return s.white.get();
  }
  std::erase_if(all, [](const Silhouette& s) { return s.source.expired(); });
  Picture p = texture->GetPicture();
  for (size_t k = 0; k + 3 < p.rgba.size(); k += 4) p.rgba[k] = p.rgba[k + 1] = p.rgba[k + 2] = 255;
  all.push_back({texture, texture->Version(), std::make_shared<Texture>(std::move(p), texture->Filter())});
  return all.back().white.get();
}

// A convex polygon in the quad's 0-to-1 coordinates, with each corner's band coordinate.
struct Poly {
  int n = 0;
  Vec2 p[8];
  float d[8];
};

// Keeps the part where sign * (d - limit) >= 0 (Sutherland-Hodgman against one line).
Poly Clip(const Poly& in, float limit, float sign) {
  Poly out;
  for (int i = 0; i < in.n; ++i) {
    const int j = (i + 1) % in.n;
    const float si = sign * (in.d[i] - limit), sj = sign * (in.d[j] - limit);
    if (si >= 0 && out.n < 8) out.p[out.n] = in.p[i], out.d[out.n++] = in.d[i];
    if ((si >= 0) != (sj >= 0) && out.n < 8) {
      const float t = si / (si - sj);
      out.p[out.n] = in.p[i] + (in.p[j] - in.p[i]) * t;
      out.d[out.n++] = in.d[i] + (in.d[j] - in.d[i]) * t;
    }
  }
  return out;
}
}  // namespace

bool ShineBandCentre(const Material& m, double time, float& centre) {
  const float period = FloatOr(m, "_ShinePeriod", 2.5f);
  const float width = FloatOr(m, "_ShineWidth", 0.18f);
  if (!(period > 0) || !(width > 0)) return false;
  const float phase = static_cast<float>(std::fmod(time, static_cast<double>(period))) / period;
  if (!(phase < SWEEP_SHARE)) return false;
  // From fully off the left edge to fully off the right (the slant adds its height).
  const float from = -width, to = 1 + SHINE_SLANT + width;
  centre = from + (to - from) * (phase / SWEEP_SHARE);
  return true;
}

void DrawSpriteShine(DrawList& list, SortKey key, const SpriteQuad& q, const Material* m, const Affine2& toScreen) {
  if (!m || m->shader != SHADER_SPRITE_SHINE || q.sliced || !q.sprite || !q.sprite->texture) return;
  if (q.color.a <= 0 || q.rect.w == 0 || q.rect.h == 0) return;
  float centre = 0;
  if (!ShineBandCentre(*m, Time::GameTime(), centre)) return;
  const float width = FloatOr(*m, "_ShineWidth", 0.18f);
  const float strength = std::clamp(FloatOr(*m, "_ShineStrength", 0.65f), 0.0f, 1.0f);
  const TexturePtr& tex = q.sprite->texture;
  const float tw = static_cast<float>(std::max(1, tex->Width())), th = static_cast<float>(std::max(1, tex->Height()));
  const Rect region = q.sprite->rect;
  Vec4 uv = m->HasProperty("_UVRect") ? m->GetVector("_UVRect") : Vec4{0, 0, 1, 1};
  const float spanX = uv.z - uv.x, spanY = uv.w - uv.y;
  if (spanX == 0 || spanY == 0) return;

  // The band coordinate d = x' + SLANT * (1 - y') of the sprite's 0-to-1 point (x', y'), a band
  // that leans forward like a glint on glass, is affine in the quad's own 0-to-1 point n:
  // d = ax * n.x + ay * n.y + d0.
  const float ax = region.w / tw / spanX, ay = -SHINE_SLANT * region.h / th / spanY;
  const float d0 = (region.x / tw - uv.x) / spanX + SHINE_SLANT * (1 - (region.y / th - uv.y) / spanY);
  Poly quad;
  quad.n = 4;
  const Vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) quad.p[i] = unit[i], quad.d[i] = ax * unit[i].x + ay * unit[i].y + d0;

  // The quad's corners on screen, snapped as DrawSprite snaps them, so the silhouette lies on
  // the sprite's own pixels.
  auto corner = [&](float nx, float ny) {
    const float x = q.rect.x + (q.flipX ? 1 - nx : nx) * q.rect.w, y = q.rect.y + (q.flipY ? 1 - ny : ny) * q.rect.h;
    const Vec2 p = toScreen.Apply({x, y});
    return toScreen.AxisAligned() ? SnapToPixel(p) : p;
  };
  const Vec2 origin = corner(0, 0), alongX = corner(1, 0) - origin, alongY = corner(0, 1) - origin;

  const Texture* white = SilhouetteOf(tex);
  list.Begin(white, key);
  // The rising side, then the falling side: light is linear in d on each, so corner colours
  // interpolate to the exact band.
  const Poly sides[2] = {Clip(Clip(quad, centre - width, 1), centre, -1),
                         Clip(Clip(quad, centre, 1), centre + width, -1)};
  for (const Poly& side : sides) {
    if (side.n < 3) continue;
    const uint32_t base = list.NextVertex();
    for (int i = 0; i < side.n; ++i) {
      const Vec2 n = side.p[i];
      const float light = std::max(0.0f, 1 - std::abs(side.d[i] - centre) / width);
      const Vec2 screen = origin + alongX * n.x + alongY * n.y;
      const Vec2 texel = {(region.x + n.x * region.w) / tw, (th - region.y - n.y * region.h) / th};
      list.AddVertex(screen, {1, 1, 1, strength * light * q.color.a}, texel);
    }
    for (int i = 1; i + 1 < side.n; ++i)
      for (uint32_t v : {base, base + static_cast<uint32_t>(i), base + static_cast<uint32_t>(i) + 1}) list.AddIndex(v);
  }
}

void ResetSpriteShine() { Silhouettes().clear(); }

// Reset with the other assets (base/static_state.h).
static const base::StaticState::Registration kSpriteShineState{"SpriteShine", base::StaticState::ASSETS,
                                                               [] { ResetSpriteShine(); }};

}  // namespace engine
