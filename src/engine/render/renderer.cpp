#include "engine/render/renderer.h"

#include "engine/node.h"
#include "engine/render/sorting_layers.h"

namespace engine {

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Renderer::SetSortingLayerName(std::string name) {
  _sortingLayerName = std::move(name);
  _layerVersion = 0;
}

Material* Renderer::GetMaterial() {
  if (!_ownsMaterial) {
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return _material.get();
}

SortKey Renderer::MakeSortKey() const {
  if (_layerVersion != SortingLayers::Version()) {
    _layerRank = SortingLayers::Rank(_sortingLayerName);
    _layerVersion = SortingLayers::Version();
  }
  return {_layerRank, _sortingOrder, GetNode()->WorldPosition().z};
}

}  // namespace engine
