#include "touch/touch_controls_layout.h"

#include <algorithm>

namespace {
engine::Rect Bounds(engine::Rect a, engine::Rect b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
engine::Rect Grown(engine::Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
}  // namespace

TouchControlsLayout TouchControlsLayout::For(engine::Int2 screen) {
  const float w = static_cast<float>(std::max(screen.x, 1)), h = static_cast<float>(std::max(screen.y, 1));
  const float u = std::min(w, h);
  const float m = MARGIN * u, gap = GAP * u;
  TouchControlsLayout l;
  const float pad = DPAD * u, fill = FILL * u, cross = CROSS * u, toggle = TOGGLE * u;
  l.dpad = {m, h - m - pad, pad, pad};
  l.fill = {w - m - fill, h - m - fill, fill, fill};
  // The cross button up and to the left of fill, where a thumb rolls to it.
  l.cross = {l.fill.x - gap - cross, l.fill.y - 0.45f * cross, cross, cross};
  l.padButtons = Bounds(l.fill, l.cross);
  l.toggleFill = {w - m - toggle, h - m - toggle, toggle, toggle};
  l.toggleCross = {l.toggleFill.x - gap - toggle, l.toggleFill.y, toggle, toggle};
  l.toggle = Bounds(l.toggleFill, l.toggleCross);
  l.pause = {m, m, PAUSE * u, PAUSE * u};
  l.bag = {l.pause.x + l.pause.w + 2 * gap, m, PAUSE * u, PAUSE * u};
  return l;
}

std::vector<engine::Rect> TouchControlsLayout::KeepOut(bool padLayout) const {
  const float air = std::max(dpad.x * 0.5f, 1.0f);  // half the margin
  if (padLayout) return {Grown(dpad, air), Grown(padButtons, air)};
  return {Grown(toggle, air)};
}
