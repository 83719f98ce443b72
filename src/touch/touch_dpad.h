#pragma once
// The on-screen directional pad: a square the thumb rests on. The direction is the thumb's
// offset from the pad's centre, in four directions, with a dead zone in the middle where it
// reads as no direction. Only the first finger on the pad counts until it is lifted; sliding
// it round the pad changes the direction without lifting.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ui/event_handlers.h"
#include "input/direction.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

class TouchDPad : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IInitializePotentialDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IPointerUpHandler {
 public:
  // Told on every change of direction: the old one released, the new one pressed. A thumb put
  // down in the dead zone presses None.
  engine::Event<Zuvo::Direction4> onDirectionPressed;
  engine::Event<Zuvo::Direction4> onDirectionReleased;
  // The canvas the pad lives in; screen positions reach the pad's own space through it and
  // its camera, if it has one.
  engine::ui::Canvas* canvas = nullptr;
  // The dead radius, as a share of half the pad's width.
  float deadZone = 0.3f;

  // The direction a pointer at `screen` (window pixels) presses.
  Zuvo::Direction4 ComputePressedDirection(engine::Vec2 screen) const;
  bool ScreenToLocal(engine::Vec2 screenPos, engine::Vec2& localPos) const;

  Zuvo::Direction4 CurrentDirection() const { return _currentDirection; }
  bool IsHeld() const { return _hasPointer; }

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::ui::RectTransform* Rect();

  // The pointer that holds the pad. Mouse pointers have negative ids, so "none" is a flag of
  // its own rather than an id.
  int _pointerId = -1;
  bool _hasPointer = false;
  Zuvo::Direction4 _currentDirection = Zuvo::Direction4::None;
  engine::ui::RectTransform* _tr = nullptr;
};
