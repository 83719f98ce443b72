#pragma once
// A UI image: a sprite (simple or nine-slice) or, without one, a plain colour filling its
// RectTransform, tinted by its colour, the material's "_Color" and the canvas groups above.
#include "engine/graphic.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_element.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced };

class Image : public Graphic, public CanvasElement {
 public:
  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  bool preserveAspect = false;        // simple images keep the sprite's proportions inside the rectangle
  float pixelsPerUnitMultiplier = 1;  // sliced borders shrink as it grows
  MaterialPtr material;               // optional; its "_Color" multiplies

  // Sizes the RectTransform to the sprite's pixels (at the canvas's reference pixels per unit).
  void SetNativeSize();
  void DrawOnCanvas(const CanvasDrawContext& context) override;

 private:
  SpritePtr _sprite;
  ImageType _type = ImageType::Simple;
};

}  // namespace engine::ui
