#pragma once
// Places the rectangle on its node one way on a wide screen and another on a tall one, so that
// a panel beside the play area on a desktop monitor moves above it on a portrait screen. It
// watches the screen every frame, so resizing a window or turning a device re-places it.
#include "engine/component.h"
#include "engine/math.h"

class ScreenShapePlacement : public engine::Component {
 public:
  struct Placement {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{0, 0};
    float scale = 1;
  };
  Placement wide;
  Placement tall;
  // Screens at least this wide for their height count as wide.
  float wideFromRatio = 1.0f;
  // Optionally a third placement for wide screens squarer than 16:9 (4:3, 16:10), which leave
  // less room beside the play area.
  Placement squarish;
  bool hasSquarish = false;
  float squarishBelowRatio = 1.7f;

  // The placement for a screen of that size (wide when its height is 0: a minimised window).
  const Placement& For(engine::Int2 screen) const;

 protected:
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();

  engine::Int2 _placedFor{-1, -1};  // the screen size last placed for
};
