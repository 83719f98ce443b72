#pragma once
// Scales a canvas against a reference resolution (1920x1080): "expand" keeps the whole reference
// visible (the smaller of the two ratios), "shrink" fills the screen (the larger), and "match"
// blends the width and height ratios logarithmically by `matchWidthOrHeight` (0 width, 1 height).
#include "engine/component.h"
#include "engine/math.h"

namespace engine::ui {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;  // sprite pixels per canvas unit at pixelsPerUnit 100

  // Screen pixels per canvas unit for a screen of `screen` pixels (1 for an empty screen).
  float ScaleFactor(Int2 screen) const;
};

}  // namespace engine::ui
