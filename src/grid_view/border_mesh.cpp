#include "grid_view/border_mesh.h"

#include "engine/node.h"
#include "engine/render/mesh_renderer.h"

void BorderMesh::EnsureMesh() {
  engine::Node* node = GetNode();
  if (!node) return;
  if (!_filter) _filter = node->GetComponent<engine::MeshFilter>();
  if (!_filter) _filter = node->AddComponent<engine::MeshFilter>();
  if (!_renderer) _renderer = node->GetComponent<engine::MeshRenderer>();
  if (!_mesh) _mesh = std::make_shared<engine::Mesh>();
  if (_filter->mesh != _mesh) _filter->mesh = _mesh;
}

void BorderMesh::GenerateMesh() {
  EnsureMesh();
  if (!_mesh) return;
  _builder.Reset();
  const float w = width * 0.5f, h = height * 0.5f, t = thickness;
  engine::Vec3 tl{-w, h, 0}, tr{w, h, 0}, br{w, -h, 0}, bl{-w, -h, 0};
  if (isInnerBorder) {
    tl = tl + engine::Vec3(t, -t, 0);
    tr = tr + engine::Vec3(-t, -t, 0);
    br = br + engine::Vec3(-t, t, 0);
    bl = bl + engine::Vec3(t, t, 0);
  }
  _builder.Border(tl, tr, br, bl, {t, t}, {uvInMin.x, uvInMin.y, uvInMax.x, uvInMax.y},
                  {uvOutMin.x, uvOutMin.y, uvOutMax.x, uvOutMax.y});
  _builder.WriteToMesh(*_mesh);
}
