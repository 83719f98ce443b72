#pragma once
// What a canvas asks of the UI pieces it draws. Image and Text implement it; a game component
// that draws on a canvas may too.
#include "engine/math.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"

namespace engine::ui {

struct CanvasDrawContext {
  DrawList& list;
  SortKey key;
  Affine2 toScreen;      // from the element's local space to screen pixels
  float alpha = 1;       // canvas groups above, multiplied
  float pixelScale = 1;  // screen pixels per local unit (for crisp text rasterisation)
  float referencePixelsPerUnit = 100;
};

class CanvasElement {
 public:
  virtual ~CanvasElement() = default;
  virtual void DrawOnCanvas(const CanvasDrawContext& context) = 0;
  // The selection tint (colour transitions of selectable controls), multiplied at drawing.
  Color canvasTint = Color::White();
};

}  // namespace engine::ui
