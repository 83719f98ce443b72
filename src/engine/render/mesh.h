#pragma once
// A triangle mesh in the local space of its node: positions, texture coordinates (0..1 from the
// bottom-left of the texture), vertex colours and triangle indices (three per triangle).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

class Mesh {
 public:
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;       // one per vertex, or empty (all 0)
  std::vector<Color> colors;  // one per vertex, or empty (all white)
  std::vector<Vec3> normals;  // kept for code that writes them; drawing ignores them
  std::vector<int32_t> triangles;

  // Empties every list but keeps their storage, so a rebuilt mesh allocates nothing.
  void Clear();
  // True when every index points at a vertex and the lists that are set match the vertex count.
  bool IsValid() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
