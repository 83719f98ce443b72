#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  normals.clear();
  triangles.clear();
}

bool Mesh::IsValid() const {
  const size_t n = vertices.size();
  if (!uv.empty() && uv.size() != n) return false;
  if (!colors.empty() && colors.size() != n) return false;
  if (triangles.size() % 3 != 0) return false;
  for (int32_t i : triangles)
    if (i < 0 || static_cast<size_t>(i) >= n) return false;
  return true;
}

}  // namespace engine
