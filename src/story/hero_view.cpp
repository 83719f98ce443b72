/*
 * Switches the hero's selection frame and finds its horizontal place on screen.
 */
#include "story/hero_view.h"

#include "engine/node.h"
#include "engine/ui/rect_transform.h"

void HeroView::Select(bool selected) {
  _selected = selected;
  if (selectionFeedback) selectionFeedback->SetActive(selected);
}

float HeroView::ScreenX() const {
  auto* rect = GetNode()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return GetNode()->WorldPosition().x;
  engine::Vec2 corners[4];
  rect->GetScreenCorners(corners);
  // Corners at x 100 and 300 give 200.
  return (corners[0].x + corners[2].x) / 2;
}
