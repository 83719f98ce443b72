#pragma once
// Meshes in the world: a MeshFilter holds the mesh, a MeshRenderer on the same node draws it with
// its material (the material's texture and "_Color" times the vertex colours).
#include "engine/component.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshPtr mesh;
};

class MeshRenderer : public Renderer {
 public:
  // The mesh drawn: this one when set, otherwise the MeshFilter's on the same node.
  MeshPtr mesh;
  const Mesh* CurrentMesh() const;
  void Draw(DrawList& list, const Affine2& worldToScreen) override;

 private:
  bool _reported = false;
};

}  // namespace engine
