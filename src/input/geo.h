#pragma once
// Small geometry helpers used with the input manager: sticks and swipes to four directions,
// stepping towards a target, clamping into a rectangle. Analog directions are y up.
#include "engine/math.h"
#include "input/direction.h"

namespace Zuvo {

class Geo {
 public:
  // None for a zero vector. Exact diagonals go up-right to Right, up-left to Left, and both
  // downward diagonals to Down.
  static Direction4 AnalogTo4Direction(engine::Vec2 movement);
  // The horizontal and vertical halves of a movement, the larger one as `major` (horizontal
  // when both are equal). A zero component counts as Right or Up.
  static void AnalogTo4Direction(engine::Vec2 movement, Direction4& major, Direction4& minor);
  static engine::Vec2 Direction4ToAnalog(Direction4 direction);
  static Direction4 OppositeDirection(Direction4 direction);

  // Steps from `pos` towards `target` by `step`; true (and `newPos` = `target`) once the step
  // reaches it.
  static bool MoveTo(engine::Vec3 pos, engine::Vec3 target, float step, engine::Vec3& newPos);
  static bool MoveTo(engine::Vec2 pos, engine::Vec2 target, float step, engine::Vec2& newPos);

  static engine::Vec2 FitPointInRect(engine::Vec2 point, engine::Vec2 rectMin, engine::Vec2 rectMax);
  static engine::Vec3 FitPointInRect(engine::Vec3 point, engine::Vec3 rectMin, engine::Vec3 rectMax);
};

}  // namespace Zuvo
