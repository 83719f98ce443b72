#include "grid_view/mesh_builder.h"

#include "engine/log.h"

using engine::Vec2;
using engine::Vec3;

MeshBuilder::MeshBuilder(int triangleCount) {
  const size_t n = static_cast<size_t>(triangleCount > 0 ? triangleCount : 0) * 3;
  vertices.resize(n);
  normals.resize(n);
  uvs.resize(n);
  colors.resize(n, engine::Color::White());
  triangles.resize(n, 0);
}

void MeshBuilder::Triangle(Vec3 p1, Vec3 p2, Vec3 p3) { Triangle(p1, p2, p3, {}, {}, {}); }

void MeshBuilder::Triangle(Vec3 p1, Vec3 p2, Vec3 p3, Vec2 uv1, Vec2 uv2, Vec2 uv3) {
  if (writeIndex + 3 > static_cast<int>(triangles.size())) {
    // The capacity is fixed at construction; writing past it would corrupt the mesh.
    if (!_overflowReported) engine::Log::Error("MeshBuilder: more triangles than its capacity of {0}.", Capacity());
    _overflowReported = true;
    return;
  }
  const Vec3 p[3] = {p1, p2, p3};
  const Vec2 uv[3] = {uv1, uv2, uv3};
  for (int i = 0; i < 3; ++i) {
    const size_t at = static_cast<size_t>(writeIndex + i);
    vertices[at] = p[i];
    normals[at] = {0, 0, -1};
    uvs[at] = uv[i];
    colors[at] = color;
    triangles[at] = writeIndex + i;
  }
  writeIndex += 3;
}

void MeshBuilder::Quad(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  Triangle(p1, p2, p3);
  Triangle(p1, p3, p4);
}

void MeshBuilder::Quad(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2 uv1, Vec2 uv2, Vec2 uv3, Vec2 uv4) {
  Triangle(p1, p2, p3, uv1, uv2, uv3);
  Triangle(p1, p3, p4, uv1, uv3, uv4);
}

void MeshBuilder::Border(Vec3 tl, Vec3 tr, Vec3 br, Vec3 bl, Vec2 t, engine::Vec4 in, engine::Vec4 out) {
  // Texture coordinates: in.x / in.z are the inner x min / max, in.y / in.w the inner y min / max.
  const Vec3 up{0, t.y, 0}, down{0, -t.y, 0}, left{-t.x, 0, 0}, right{t.x, 0, 0};
  // Top-left corner.
  Quad(tl + left + up, tl + up, tl, tl + left, {out.x, out.w}, {in.x, out.w}, {in.x, in.w}, {out.x, in.w});
  // Top edge.
  Quad(tl + up, tr + up, tr, tl, {in.x, out.w}, {in.z, out.w}, {in.z, in.w}, {in.x, in.w});
  // Top-right corner.
  Quad(tr + up, tr + right + up, tr + right, tr, {in.z, out.w}, {out.z, out.w}, {out.z, in.w}, {in.z, in.w});
  // Right edge.
  Quad(tr, tr + right, br + right, br, {in.z, in.w}, {out.z, in.w}, {out.z, in.y}, {in.z, in.y});
  // Bottom-right corner.
  Quad(br, br + right, br + right + down, br + down, {in.z, in.y}, {out.z, in.y}, {out.z, out.y}, {in.z, out.y});
  // Bottom edge.
  Quad(bl, br, br + down, bl + down, {in.x, in.y}, {in.z, in.y}, {in.z, out.y}, {in.x, out.y});
  // Bottom-left corner.
  Quad(bl + left, bl, bl + down, bl + left + down, {out.x, in.y}, {in.x, in.y}, {in.x, out.y}, {out.x, out.y});
  // Left edge.
  Quad(tl + left, tl, bl, bl + left, {out.x, in.w}, {in.x, in.w}, {in.x, in.y}, {out.x, in.y});
}

void MeshBuilder::FillWithInvisibleGeometry() {
  for (size_t i = static_cast<size_t>(writeIndex); i < triangles.size(); ++i) triangles[i] = 0;
  writeIndex = static_cast<int>(triangles.size());
}

void MeshBuilder::WriteToMesh(engine::Mesh& output) {
  FillWithInvisibleGeometry();
  output.Clear();
  output.vertices.assign(vertices.begin(), vertices.end());
  output.uv.assign(uvs.begin(), uvs.end());
  output.normals.assign(normals.begin(), normals.end());
  output.triangles.assign(triangles.begin(), triangles.end());
  output.colors.assign(colors.begin(), colors.end());
}
