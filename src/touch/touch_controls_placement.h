#pragma once
// Puts one on-screen control where TouchControlsLayout says, for the screen as it is now: it
// watches the screen every frame, so a turned phone or a resized window moves it.
#include "engine/component.h"
#include "engine/math.h"

class TouchControlsPlacement : public engine::Component {
 public:
  enum class Part { DPad, Fill, Cross, ToggleFill, ToggleCross, Pause, Bag };
  Part part = Part::DPad;

  // The part's rectangle for a screen of that size, in window pixels (y down).
  static engine::Rect ScreenRect(Part part, engine::Int2 screen);

 protected:
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
  engine::Int2 _placedFor{-1, -1};
  float _placedScale = -1;
  Part _placedPart = Part::DPad;
};
