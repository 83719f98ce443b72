#include "touch/touch_controls_placement.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "touch/touch_controls_layout.h"

engine::Rect TouchControlsPlacement::ScreenRect(Part part, engine::Int2 screen) {
  const TouchControlsLayout l = TouchControlsLayout::For(screen);
  switch (part) {
    case Part::DPad: return l.dpad;
    case Part::Fill: return l.fill;
    case Part::Cross: return l.cross;
    case Part::ToggleFill: return l.toggleFill;
    case Part::ToggleCross: return l.toggleCross;
    case Part::Pause: return l.pause;
    case Part::Bag: return l.bag;
  }
  return l.dpad;
}

void TouchControlsPlacement::Apply() {
  auto* rect = GetNode()->GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const engine::Int2 screen = engine::Engine::ScreenSize();
  const float k = canvas->ScaleFactor();
  if (screen == _placedFor && k == _placedScale && part == _placedPart) return;
  if (k <= 0 || screen.y <= 0) return;
  _placedFor = screen;
  _placedScale = k;
  _placedPart = part;
  // From window pixels (y down) to canvas units from the canvas's bottom-left corner; the
  // control's parent must span the whole canvas.
  const engine::Rect r = ScreenRect(part, screen);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({(r.x + r.w * 0.5f) / k, (static_cast<float>(screen.y) - r.y - r.h * 0.5f) / k});
  rect->SetSizeDelta({r.w / k, r.h / k});
}
