#pragma once
// Writes triangles into parallel arrays (positions, normals, texture coordinates, colours and
// indices) sized once for a fixed number of triangles, then copies them into a mesh. Every
// triangle has its own three vertices, so a vertex's index is its position in the arrays.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/mesh.h"

class MeshBuilder {
 public:
  explicit MeshBuilder(int triangleCount);

  void Reset() { writeIndex = 0; }
  void SetColor(engine::Color c) { color = c; }
  int Capacity() const { return static_cast<int>(triangles.size()) / 3; }

  // A triangle with texture coordinates (0, 0) or the given ones.
  void Triangle(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
  void Triangle(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec2 uv1, engine::Vec2 uv2,
                engine::Vec2 uv3);
  // Two triangles: (p1, p2, p3) and (p1, p3, p4).
  void Quad(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4);
  void Quad(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4, engine::Vec2 uv1, engine::Vec2 uv2,
            engine::Vec2 uv3, engine::Vec2 uv4);

  // A nine-slice frame without its centre around the inner rectangle given by its corners:
  // 16 triangles in 8 quads, in the order top-left corner, top edge, top-right corner, right
  // edge, bottom-right corner, bottom edge, bottom-left corner, left edge. Each quad is written
  // from its own top-left corner clockwise. Vertices on the inner outline take their texture
  // coordinates from `uvInMinMax` (x min, y min, x max, y max), those on the outer outline from
  // `uvOutMinMax`; corner vertices mix the two by axis.
  void Border(engine::Vec3 topLeft, engine::Vec3 topRight, engine::Vec3 botRight, engine::Vec3 botLeft,
              engine::Vec2 thickness, engine::Vec4 uvInMinMax, engine::Vec4 uvOutMinMax);

  // Points every index not yet written at vertex 0 (degenerate triangles, drawing nothing).
  void FillWithInvisibleGeometry();
  // Fills with invisible geometry, then replaces the mesh's lists with the builder's.
  void WriteToMesh(engine::Mesh& output);

  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec3> normals;
  std::vector<engine::Vec2> uvs;
  std::vector<engine::Color> colors;
  std::vector<int32_t> triangles;
  int writeIndex = 0;
  engine::Vec3 viewDirection{0, 0, 1};
  engine::Color color = engine::Color::White();

 private:
  bool _overflowReported = false;
};
