#include "ui/screen_shape_placement.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/rect_transform.h"

const ScreenShapePlacement::Placement& ScreenShapePlacement::For(engine::Int2 screen) const {
  if (screen.y <= 0) return wide;
  const float ratio = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  if (ratio < wideFromRatio) return tall;
  return hasSquarish && ratio < squarishBelowRatio ? squarish : wide;
}

void ScreenShapePlacement::Apply() {
  const engine::Int2 screen = engine::Engine::ScreenSize();
  if (screen == _placedFor) return;  // nothing to move until the screen changes
  auto* rect = GetNode()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  _placedFor = screen;
  const Placement& p = For(screen);
  rect->SetAnchors(p.anchor, p.anchor);
  rect->SetAnchoredPosition(p.position);
  GetNode()->SetLocalScale({p.scale, p.scale, 1});
}
