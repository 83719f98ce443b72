#pragma once
// A frame drawn as a mesh: the band just outside a rectangle centred on the node (or, for an
// inner border, just inside it), textured as a nine-slice picture without its centre.
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/mesh.h"
#include "grid_view/mesh_builder.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class BorderMesh : public engine::Component {
 public:
  static constexpr int TRIANGLE_COUNT = 16;

  engine::Vec2 uvOutMin{0, 0};
  engine::Vec2 uvOutMax{1, 1};
  engine::Vec2 uvInMin{0.25f, 0.25f};
  engine::Vec2 uvInMax{0.75f, 0.75f};
  bool isInnerBorder = false;
  float width = 1;
  float height = 1;
  float thickness = 0.2f;

  // Rebuilds the mesh from the fields above.
  void GenerateMesh();
  const engine::MeshPtr& GetMesh() const { return _mesh; }

 protected:
  void Awake() override { EnsureMesh(); }

 private:
  void EnsureMesh();
  engine::MeshFilter* _filter = nullptr;
  engine::MeshRenderer* _renderer = nullptr;
  engine::MeshPtr _mesh;
  MeshBuilder _builder{TRIANGLE_COUNT};
};
