#pragma once
// The base of everything drawn in the world by cameras: a sorting layer and order, a material
// (shared, or copied on first write), and the render layer a camera's culling mask selects.
#include <string>

#include "engine/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
 public:
  const std::string& SortingLayerName() const { return _sortingLayerName; }
  void SetSortingLayerName(std::string name);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // The material as shared with other renderers (may be null: plain defaults).
  const MaterialPtr& SharedMaterial() const { return _material; }
  void SetSharedMaterial(MaterialPtr material) { _material = std::move(material); }
  // This renderer's own material: a copy of the shared one made on first use.
  Material* GetMaterial();

  // Bit index tested against Camera::cullingMask (0..31).
  int renderLayer = 0;

  // Appends this renderer's triangles, mapped to the screen through `worldToScreen`.
  virtual void Draw(DrawList& list, const Affine2& worldToScreen) = 0;

 protected:
  SortKey MakeSortKey() const;
  Color MaterialColor() const { return _material ? _material->GetColor() : Color::White(); }

 private:
  std::string _sortingLayerName = "Default";
  int _sortingOrder = 0;
  mutable int _layerRank = 0;
  mutable unsigned _layerVersion = 0;
  MaterialPtr _material;
  bool _ownsMaterial = false;
};

Color operator*(Color a, Color b);

}  // namespace engine
