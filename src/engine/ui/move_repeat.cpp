#include "engine/ui/move_repeat.h"

namespace engine::ui {

bool MoveRepeat::Allows(Vec2 move, bool newPress, double now) const {
  if (newPress) return true;
  if (SimilarDirection(move) && _consecutiveMoveCount == 1) return now > _prevActionTime + repeatDelay;
  return now > _prevActionTime + 1.0 / actionsPerSecond;
}

void MoveRepeat::Moved(Vec2 move, double now) {
  if (!SimilarDirection(move)) _consecutiveMoveCount = 0;
  ++_consecutiveMoveCount;
  _prevActionTime = now;
  _lastMoveVector = move;
}

}  // namespace engine::ui
