#pragma once
// Chooses how the canvas on its node scales: screens less than twice as wide as high keep the
// whole reference layout visible ("expand"); very wide phones match width and height with a weight.
// It looks again whenever the screen changes size (a window resized, turned fullscreen).
#include "engine/component.h"
#include "engine/math.h"

class GameCanvasResizer : public engine::Component {
 public:
  float largePhoneWidthHeightFactor = 0.7f;
  // Applies the rule for a screen of that size; a screen of height 0 (minimised) changes nothing.
  void Apply(engine::Int2 screen);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Int2 _appliedFor;
};
