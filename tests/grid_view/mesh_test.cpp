// The frame meshes: the nine-slice border's triangles and texture coordinates.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/mesh.h"
#include "grid_view/border_mesh.h"
#include "grid_view/mesh_builder.h"

namespace {

using engine::Vec2;
using engine::Vec3;

Vec3 QuadCentre(const MeshBuilder& b, int quad) {
  // Each quad is two triangles (a, b, c) and (a, c, d): its first triangle's a and c are opposite corners.
  const Vec3 a = b.vertices[static_cast<size_t>(quad * 6)], c = b.vertices[static_cast<size_t>(quad * 6 + 2)];
  return (a + c) * 0.5f;
}

TEST(MeshBuilderTest, BorderWritesSixteenTrianglesClockwiseFromTheTopLeftCorner) {
  MeshBuilder b(16);
  // Inner rectangle x -2..2, y -1..1; band 0.5 wide.
  b.Border({-2, 1, 0}, {2, 1, 0}, {2, -1, 0}, {-2, -1, 0}, {0.5f, 0.5f}, {0.25f, 0.25f, 0.75f, 0.75f}, {0, 0, 1, 1});
  EXPECT_EQ(b.writeIndex, 48);
  const Vec3 expected[8] = {{-2.25f, 1.25f, 0}, {0, 1.25f, 0},  {2.25f, 1.25f, 0},   {2.25f, 0, 0},
                            {2.25f, -1.25f, 0}, {0, -1.25f, 0}, {-2.25f, -1.25f, 0}, {-2.25f, 0, 0}};
  const char* names[8] = {"top-left", "top", "top-right", "right", "bottom-right", "bottom", "bottom-left", "left"};
  for (int q = 0; q < 8; ++q) {
    const Vec3 c = QuadCentre(b, q);
    EXPECT_NEAR(c.x, expected[q].x, 1e-5) << names[q];
    EXPECT_NEAR(c.y, expected[q].y, 1e-5) << names[q];
  }
  // Indices are the vertices' own places, normals face the camera.
  for (int i = 0; i < 48; ++i) EXPECT_EQ(b.triangles[static_cast<size_t>(i)], i);
  EXPECT_EQ(b.normals[5], Vec3(0, 0, -1));
}

TEST(MeshBuilderTest, UnusedCapacityBecomesInvisibleAndOverflowIsRefused) {
  MeshBuilder b(3);
  b.SetColor({1, 0, 0, 1});
  b.Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  engine::Mesh mesh;
  b.WriteToMesh(mesh);
  ASSERT_EQ(mesh.triangles.size(), 9u);
  EXPECT_EQ(mesh.triangles[2], 2);
  for (size_t i = 3; i < 9; ++i) EXPECT_EQ(mesh.triangles[i], 0);  // degenerate: nothing drawn
  EXPECT_EQ(mesh.colors[1], (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(mesh.IsValid());

  engine::LogCapture log;
  b.Reset();
  for (int i = 0; i < 4; ++i) b.Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(b.writeIndex, 9);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The texture coordinate of the vertex written at `position` (first match).
Vec2 UvAt(const engine::Mesh& m, Vec3 position) {
  for (size_t i = 0; i < m.vertices.size(); ++i)
    if ((m.vertices[i] - position).Length() < 1e-5f) return m.uv[i];
  ADD_FAILURE() << "no vertex at " << position.x << ", " << position.y;
  return {-1, -1};
}

TEST(BorderMeshTest, DefaultUvsMapTheTexturesMiddleToTheEdgeAndItsRimOutside) {
  engine::Node node;
  auto* frame = node.AddComponent<BorderMesh>();
  frame->width = 4;
  frame->height = 4;
  frame->thickness = 1;
  frame->GenerateMesh();
  const engine::Mesh& m = *frame->GetMesh();
  // The grid's edge (inner outline) takes the middle half of the texture, the frame's outside its rim.
  EXPECT_EQ(UvAt(m, {-2, 2, 0}), Vec2(0.25f, 0.75f));
  EXPECT_EQ(UvAt(m, {2, -2, 0}), Vec2(0.75f, 0.25f));
  EXPECT_EQ(UvAt(m, {-3, 3, 0}), Vec2(0, 1));
  EXPECT_EQ(UvAt(m, {3, -3, 0}), Vec2(1, 0));
  EXPECT_EQ(UvAt(m, {-3, 2, 0}), Vec2(0, 0.75f));  // outer left, inner top

  // An inner border lies inside the rectangle: its outside is the rectangle's edge.
  frame->isInnerBorder = true;
  frame->GenerateMesh();
  EXPECT_EQ(UvAt(*frame->GetMesh(), {-2, 2, 0}), Vec2(0, 1));
  EXPECT_EQ(UvAt(*frame->GetMesh(), {-1, 1, 0}), Vec2(0.25f, 0.75f));
}

}  // namespace
