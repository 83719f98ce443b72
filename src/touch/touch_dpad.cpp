#include "touch/touch_dpad.h"

#include <cmath>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui/rect_transform.h"
#include "input/geo.h"

using engine::Vec2;
using Zuvo::Direction4;

engine::ui::RectTransform* TouchDPad::Rect() {
  if (!_tr) _tr = GetNode()->GetComponent<engine::ui::RectTransform>();
  return _tr;
}

void TouchDPad::Awake() {
  engine::ui::RectTransform* rect = Rect();
  if (!rect) return;
  const Vec2 pivot = rect->Pivot();
  // The direction is measured from the pad's centre, so the pivot must sit there.
  if (std::abs(pivot.x - 0.5f) > 1e-3f || std::abs(pivot.y - 0.5f) > 1e-3f) {
    engine::Log::Error("TouchDPad require a central pivot.");
    rect->SetPivot({0.5f, 0.5f});
  }
}

void TouchDPad::OnEnable() {
  _hasPointer = false;
  _pointerId = -1;
  _currentDirection = Direction4::None;
}

bool TouchDPad::ScreenToLocal(Vec2 screenPos, Vec2& localPos) const {
  // The rectangle converts through its canvas, and through the canvas's camera when one draws
  // it, so `canvas` needs no case of its own here.
  const auto* rect = _tr ? _tr : GetNode()->GetComponent<engine::ui::RectTransform>();
  return rect && rect->ScreenToLocal(screenPos, localPos);
}

Direction4 TouchDPad::ComputePressedDirection(Vec2 screen) const {
  const auto* rect = _tr ? _tr : GetNode()->GetComponent<engine::ui::RectTransform>();
  Vec2 local;
  if (!rect || !ScreenToLocal(screen, local)) return Direction4::None;
  const engine::Rect r = rect->GetRect();
  const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const Vec2 offset = local - centre;
  if (offset.Length() > r.w * 0.5f * deadZone) return Zuvo::Geo::AnalogTo4Direction(offset);
  return Direction4::None;
}

void TouchDPad::OnPointerDown(engine::ui::PointerEventData& e) {
  if (_hasPointer) return;  // a second finger on a held pad is ignored
  Rect();
  _currentDirection = ComputePressedDirection(e.position);
  onDirectionPressed.Invoke(_currentDirection);
  _pointerId = e.pointerId;
  _hasPointer = true;
}

// Every movement of the thumb counts, not only those past the drag threshold.
void TouchDPad::OnInitializePotentialDrag(engine::ui::PointerEventData& e) { e.useDragThreshold = false; }

void TouchDPad::OnDrag(engine::ui::PointerEventData& e) {
  if (!_hasPointer || e.pointerId != _pointerId) return;
  const Direction4 direction = ComputePressedDirection(e.position);
  if (direction == _currentDirection) return;
  onDirectionReleased.Invoke(_currentDirection);
  _currentDirection = direction;
  onDirectionPressed.Invoke(direction);
}

void TouchDPad::OnPointerUp(engine::ui::PointerEventData& e) {
  if (!_hasPointer || e.pointerId != _pointerId) return;
  const Direction4 released = _currentDirection;
  _hasPointer = false;
  _pointerId = -1;
  _currentDirection = Direction4::None;
  onDirectionReleased.Invoke(released);
}
