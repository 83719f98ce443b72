#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Vec2 SnapToPixel(Vec2 p) { return {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)}; }

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _commands.clear();
  _passes.clear();
  _sequence = 0;
}

void DrawList::BeginPass(bool clear, Color clearColor) { _passes.push_back({clear, clearColor}); }

void DrawList::Begin(const Texture* texture, SortKey key) {
  if (_passes.empty()) BeginPass(false, Color::Clear());
  DrawCommand c;
  c.texture = texture;
  c.pass = static_cast<int>(_passes.size()) - 1;
  c.key = key;
  c.sequence = _sequence++;
  c.firstIndex = static_cast<uint32_t>(_indices.size());
  _commands.push_back(c);
}

void DrawList::AddVertex(Vec2 screen, Color color, Vec2 uv) {
  Vertex v;
  v.position = screen;
  v.r = ToByte(color.r);
  v.g = ToByte(color.g);
  v.b = ToByte(color.b);
  v.a = ToByte(color.a);
  v.uv = uv;
  _vertices.push_back(v);
}

void DrawList::AddIndex(uint32_t vertex) {
  _indices.push_back(static_cast<int32_t>(vertex));
  if (!_commands.empty()) ++_commands.back().indexCount;
}

void DrawList::AddQuad(const Vec2 corners[4], Color color, const Vec2 uvs[4]) {
  const uint32_t base = NextVertex();
  for (int i = 0; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) AddIndex(base + i);
}

void DrawList::Sort() {
  std::erase_if(_commands, [](const DrawCommand& c) { return c.indexCount == 0; });
  // std::sort with the submission counter as the last key is as stable as stable_sort, and,
  // unlike it, never allocates a buffer.
  std::sort(_commands.begin(), _commands.end(), [](const DrawCommand& x, const DrawCommand& y) {
    if (x.pass != y.pass) return x.pass < y.pass;
    if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
    if (x.key.order != y.key.order) return x.key.order < y.key.order;
    if (x.key.depth != y.key.depth) return x.key.depth > y.key.depth;
    return x.sequence < y.sequence;
  });
}

}  // namespace engine
