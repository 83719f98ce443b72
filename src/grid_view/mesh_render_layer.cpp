#include "grid_view/mesh_render_layer.h"

#include "engine/node.h"
#include "engine/render/mesh_renderer.h"

void MeshRenderLayer::Apply() {
  auto* renderer = GetNode() ? GetNode()->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!renderer) return;
  renderer->SetSortingLayerName(layerName);
  renderer->SetSortingOrder(orderInLayer);
}
