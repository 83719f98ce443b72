#include "engine/render/dirty_region.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/texture.h"

namespace engine {

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h *= 0xff51afd7ed558ccdull;
  return h ^ (h >> 33);
}

uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

bool SamePasses(const std::vector<DrawPass>& a, const std::vector<DrawPass>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const DrawPass &x = a[i], &y = b[i];
    if (x.clear != y.clear || x.clearColor.r != y.clearColor.r || x.clearColor.g != y.clearColor.g ||
        x.clearColor.b != y.clearColor.b || x.clearColor.a != y.clearColor.a)
      return false;
  }
  return true;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
}  // namespace

void DirtyRegion::Track(const DrawList& list, Int2 output) {
  const auto& cmds = list.Commands();
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  _current.clear();
  _boxes.clear();
  _rects.clear();
  for (const DrawCommand& c : cmds) {
    uint64_t h = Mix(c.texture ? c.texture->Version() : 0, static_cast<uint64_t>(c.pass));
    h = Mix(h, (static_cast<uint64_t>(static_cast<uint32_t>(c.key.layer)) << 32) | static_cast<uint32_t>(c.key.order));
    h = Mix(h, Bits(c.key.depth));
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
      const Vertex& v = vertices[static_cast<size_t>(indices[k])];
      h = Mix(h, (Bits(v.position.x) << 32) | Bits(v.position.y));
      h = Mix(h, (Bits(v.uv.x) << 32) | Bits(v.uv.y));
      h = Mix(h, (static_cast<uint64_t>(v.r) << 24) | (v.g << 16) | (v.b << 8) | v.a);
      minX = std::min(minX, v.position.x);
      minY = std::min(minY, v.position.y);
      maxX = std::max(maxX, v.position.x);
      maxY = std::max(maxY, v.position.y);
    }
    // A pixel of margin: filtering and the rasteriser's rounding may touch the pixel beyond.
    PixelRect box;
    if (minX <= maxX) {
      auto clampX = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(output.x))); };
      auto clampY = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(output.y))); };
      box = {clampX(std::floor(minX) - 1), clampY(std::floor(minY) - 1), clampX(std::ceil(maxX) + 1),
             clampY(std::ceil(maxY) + 1)};
    }
    _boxes.push_back(box);
    _current.push_back({h, box});
  }
  std::sort(_current.begin(), _current.end(),
            [](const Signed& a, const Signed& b) { return a.signature < b.signature; });

  _full = !_valid || output.x != _previousOutput.x || output.y != _previousOutput.y ||
          !SamePasses(list.Passes(), _previousPasses) || list.Passes().empty() || !list.Passes()[0].clear;
  if (!_full) {
    // The commands of one frame and not the other, as multisets: their boxes changed.
    size_t i = 0, j = 0;
    while (i < _current.size() || j < _previous.size()) {
      if (j == _previous.size() || (i < _current.size() && _current[i].signature < _previous[j].signature)) {
        if (!_current[i].box.Empty()) _rects.push_back(_current[i].box);
        ++i;
      } else if (i == _current.size() || _previous[j].signature < _current[i].signature) {
        if (!_previous[j].box.Empty()) _rects.push_back(_previous[j].box);
        ++j;
      } else {
        ++i;
        ++j;
      }
    }
    MergeRects(output);
  }
  if (_full) _rects.clear();
  std::swap(_previous, _current);
  _previousPasses.assign(list.Passes().begin(), list.Passes().end());
  _previousOutput = output;
  _valid = true;
}

void DirtyRegion::MergeRects(Int2 output) {
  // Overlapping or touching rectangles become one, until none overlap.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t a = 0; a < _rects.size() && !merged; ++a)
      for (size_t b = a + 1; b < _rects.size(); ++b) {
        const PixelRect& p = _rects[a];
        const PixelRect& q = _rects[b];
        if (p.x0 <= q.x1 && q.x0 <= p.x1 && p.y0 <= q.y1 && q.y0 <= p.y1) {
          _rects[a] = Union(p, q);
          _rects[b] = _rects.back();
          _rects.pop_back();
          merged = true;
          break;
        }
      }
  }
  if (_rects.size() > MAX_RECTS) {
    PixelRect all = _rects[0];
    for (const PixelRect& r : _rects) all = Union(all, r);
    _rects.assign(1, all);
  }
  long long area = 0;
  for (const PixelRect& r : _rects) area += r.Area();
  if (static_cast<double>(area) > FULL_SHARE * static_cast<double>(output.x) * output.y) _full = true;
}

}  // namespace engine
