#pragma once
// From window points to drawable pixels. On a high-density display a window's size is counted in
// points and its drawable in pixels (twice as many each way on a 2x screen): the game renders at
// the drawable's size, so it stays sharp, and reads the mouse in the same pixels. A window of no
// size (minimised) maps one to one.
#include "engine/math.h"

namespace engine {

class WindowScale {
 public:
  WindowScale(Int2 windowPoints, Int2 drawablePixels);
  // Pixels per point on each axis.
  Vec2 Factor() const { return _factor; }
  Vec2 ToPixels(Vec2 windowPoint) const { return {windowPoint.x * _factor.x, windowPoint.y * _factor.y}; }

 private:
  Vec2 _factor{1, 1};
};

}  // namespace engine
