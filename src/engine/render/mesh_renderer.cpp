#include "engine/render/mesh_renderer.h"

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

const Mesh* MeshRenderer::CurrentMesh() const {
  if (mesh) return mesh.get();
  auto* filter = GetNode()->GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

void MeshRenderer::Draw(DrawList& list, const Affine2& worldToScreen) {
  const Mesh* m = CurrentMesh();
  if (!m || m->triangles.empty()) return;
  if (!m->IsValid()) {
    // A broken mesh is skipped rather than read out of bounds; say so once per renderer.
    if (!_reported) Log::Error("Mesh on {0} has indices or lists that do not match its vertices.", GetNode()->Name());
    _reported = true;
    return;
  }
  const Material* mat = SharedMaterial().get();
  const Color tint = mat ? mat->GetColor() : Color::White();
  const Affine2 toScreen = worldToScreen * Affine2::World(*GetNode());
  list.Begin(mat && mat->mainTexture ? mat->mainTexture.get() : nullptr, MakeSortKey());
  const uint32_t base = list.NextVertex();
  for (size_t i = 0; i < m->vertices.size(); ++i) {
    const Vec3& v = m->vertices[i];
    const Color c = m->colors.empty() ? tint : m->colors[i] * tint;
    const Vec2 uv = m->uv.empty() ? Vec2{} : Vec2{m->uv[i].x, 1.0f - m->uv[i].y};
    list.AddVertex(toScreen.Apply({v.x, v.y}), c, uv);
  }
  for (int32_t t : m->triangles) list.AddIndex(base + static_cast<uint32_t>(t));
}

}  // namespace engine
