#pragma once
// A UI canvas: the root of a tree of RectTransforms, drawn over the screen ("overlay") or by a
// camera ("camera": sorted with that camera's world by the canvas's sorting layer and order,
// at planeDistance in front of it; without a camera it falls back to overlay). A CanvasScaler on
// the same node sets the scale factor; without one, one canvas unit is one screen pixel.
//
// The canvas keeps its node's transform and RectTransform matching the screen: an overlay
// canvas's world space is screen pixels with y up and the origin at the bottom-left.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"

namespace engine {
class Camera;
class Graphic;
}  // namespace engine

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// One node met by a canvas walk, in drawing order.
struct CanvasVisit {
  Node* node = nullptr;
  Affine2 toScreen;  // node local space to screen pixels
  float alpha = 1;   // canvas groups, multiplied
  bool blocksRaycasts = true;
  bool interactable = true;
};

class CanvasVisitor {
 public:
  virtual ~CanvasVisitor() = default;
  virtual void Visit(const CanvasVisit& visit) = 0;
};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera = nullptr;  // used in camera mode
  float planeDistance = 100;
  int sortingOrder = 0;  // overlay canvases draw in increasing order; camera ones sort with the world
  std::string sortingLayerName = "Default";

  // A canvas with no canvas above it; nested canvases only group their subtree.
  bool IsRootCanvas() const;
  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  // Size in canvas units (the screen divided by the scale factor).
  Vec2 Size() const;
  // The camera this canvas draws with, or null when it is drawn as an overlay.
  Camera* EffectiveCamera() const;
  // From the canvas node's local space (canvas units, origin at its centre) to screen pixels.
  Affine2 CanvasToScreen() const;

  // Sets the node transform and lays out every RectTransform below (drawing and ray casts do this).
  void UpdateLayout();
  // Visits the active subtree in drawing order (parents before children, siblings in order).
  void Walk(CanvasVisitor& visitor);
  // Appends every element's triangles to `list` under `key` (submission order = drawing order).
  void Draw(DrawList& list, SortKey key);

  // Every enabled root canvas, in enabling order.
  static void RootCanvases(std::vector<Canvas*>& out);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
