#pragma once
// The frame's draw commands. Renderers append triangles already in screen pixels (origin at the
// top-left, y down); the list sorts them by pass, sorting layer, order in layer, depth (farther
// first) and submission, and the render device draws them in that order, batching neighbours
// that share a texture. Its buffers are kept between frames, so a steady scene allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/affine.h"

namespace engine {

class Texture;

// Laid out as SDL_Vertex, so the device hands the buffer over without copying.
struct Vertex {
  Vec2 position;  // screen pixels
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Vec2 uv;  // 0..1, origin at the top-left of the texture
};

struct SortKey {
  int layer = 0;    // sorting layer rank
  int order = 0;    // order in layer
  float depth = 0;  // world z: larger is farther, drawn first
};

struct DrawCommand {
  const Texture* texture = nullptr;  // null: plain colour
  int pass = 0;
  SortKey key;
  uint32_t sequence = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// A camera's clear at the start of a pass.
struct DrawPass {
  bool clear = false;
  Color clearColor;
};

class DrawList {
 public:
  void Clear();

  // Starts a pass (a camera, or the overlay UI); later commands belong to it.
  void BeginPass(bool clear, Color clearColor);
  int PassCount() const { return static_cast<int>(_passes.size()); }

  // Starts a command; the vertices and indices added until the next Begin belong to it.
  void Begin(const Texture* texture, SortKey key);
  // Index of the next vertex, for AddIndex.
  uint32_t NextVertex() const { return static_cast<uint32_t>(_vertices.size()); }
  void AddVertex(Vec2 screen, Color color, Vec2 uv);
  void AddIndex(uint32_t vertex);
  // A quad from four corners in order (bottom-left, bottom-right, top-right, top-left).
  void AddQuad(const Vec2 corners[4], Color color, const Vec2 uvs[4]);

  // Sorts the commands into drawing order (stable through the submission counter).
  void Sort();

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<int32_t>& Indices() const { return _indices; }
  const std::vector<DrawCommand>& Commands() const { return _commands; }  // sorted after Sort()
  const std::vector<DrawPass>& Passes() const { return _passes; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<int32_t> _indices;
  std::vector<DrawCommand> _commands;
  std::vector<DrawPass> _passes;
  uint32_t _sequence = 0;
};

// Pixel snapping: rounds a screen position to the nearest whole pixel, so that axis-aligned art
// lands on the pixel grid (a half pixel rounds up, the same way everywhere).
Vec2 SnapToPixel(Vec2 p);

}  // namespace engine
