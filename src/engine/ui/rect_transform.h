#pragma once
// The layout rectangle of a UI node, relative to its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the pivot's offset from the anchor point
// (anchored position) and the size beyond the anchors' span (size delta). The node's local
// position is kept in step with it: the canvas lays out every frame, and a local position set
// directly on the node (a tween, an effect) moves the anchored position by the same amount.
//
// Canvas space is in canvas units (reference pixels at 1920x1080), x right and y up.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/affine.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vec2 v);
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vec2 v);
  // Both anchors at once (a point when equal, a stretch otherwise).
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 v);
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 v);
  // Sets the size delta so that Size() becomes `size` with the current anchors.
  void SetSize(Vec2 size);
  // Stretches over the whole parent (anchors 0..1, no offsets).
  void Stretch();

  // The resolved size in canvas units.
  Vec2 Size() const;
  // The rectangle in the node's own local space (the pivot at the origin).
  Rect GetRect() const;
  // From this node's local space to screen pixels (through the canvas and its camera).
  Affine2 LocalToScreen() const;
  // The four corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  void GetScreenCorners(Vec2 out[4]) const;
  // Screen pixels (y down) to this node's local space; false when the transform is degenerate
  // or the node is not under a canvas.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The root canvas above (or on) this node.
  Canvas* GetCanvas() const;

  // Writes the node's local position from the parent's rectangle (the canvas calls this).
  void ApplyLayout();

 protected:
  void OnEnable() override { ApplyLayout(); }

 private:
  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _anchoredPosition{};
  Vec2 _sizeDelta{100, 100};
  Vec2 _written{};  // the local position this component wrote last
  bool _hasWritten = false;

  void AbsorbExternalMove() const;  // a node moved by hand shifts the anchored position
  void Relayout();                  // this node and its subtree
  friend class Canvas;
};

// The parent's rectangle as children see it: its own local rectangle, or for a node without a
// RectTransform the nearest one's size centred on that node.
Rect ParentRectOf(const Node& node);
// From `node`'s local space to `ancestor`'s local space.
Affine2 RelativeTransform(const Node& node, const Node& ancestor);

}  // namespace engine::ui
