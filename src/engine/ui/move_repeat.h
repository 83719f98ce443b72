#pragma once
// When a held navigation move may fire again: a new press moves at once; the second move in the
// same direction waits `repeatDelay`, the following ones come `actionsPerSecond` a second, and
// a change of direction starts over. Plain state, shared by every input module that navigates.
#include "engine/math.h"

namespace engine::ui {

class MoveRepeat {
 public:
  float repeatDelay = 0.5f;
  float actionsPerSecond = 10;

  // Whether `move` (not zero) may be sent at `now` seconds; `newPress` skips the wait.
  bool Allows(Vec2 move, bool newPress, double now) const;
  // A move was sent at `now`.
  void Moved(Vec2 move, double now);
  // The move came back to rest (or fell in the dead zone): the next one is a first move.
  void Rest() { _consecutiveMoveCount = 0; }

 private:
  bool SimilarDirection(Vec2 move) const { return move.x * _lastMoveVector.x + move.y * _lastMoveVector.y > 0; }

  double _prevActionTime = 0;
  Vec2 _lastMoveVector;
  int _consecutiveMoveCount = 0;
};

}  // namespace engine::ui
