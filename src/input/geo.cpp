#include "input/geo.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

using engine::Vec2;
using engine::Vec3;

Direction4 Geo::AnalogTo4Direction(Vec2 movement) {
  if (movement.SqrLength() <= 0) return Direction4::None;
  const float x = movement.x;
  const float y = movement.y;
  if (y > x) return y > -x ? Direction4::Up : Direction4::Left;
  return y > -x ? Direction4::Right : Direction4::Down;
}

void Geo::AnalogTo4Direction(Vec2 movement, Direction4& major, Direction4& minor) {
  const Direction4 vertical = movement.y < 0 ? Direction4::Down : Direction4::Up;
  const Direction4 horizontal = movement.x < 0 ? Direction4::Left : Direction4::Right;
  if (std::abs(movement.x) >= std::abs(movement.y)) {
    major = horizontal;
    minor = vertical;
  } else {
    major = vertical;
    minor = horizontal;
  }
}

Vec2 Geo::Direction4ToAnalog(Direction4 direction) {
  switch (direction) {
    case Direction4::Up: return {0, 1};
    case Direction4::Down: return {0, -1};
    case Direction4::Left: return {-1, 0};
    case Direction4::Right: return {1, 0};
    default: return {0, 0};
  }
}

Direction4 Geo::OppositeDirection(Direction4 direction) {
  switch (direction) {
    case Direction4::Up: return Direction4::Down;
    case Direction4::Down: return Direction4::Up;
    case Direction4::Left: return Direction4::Right;
    case Direction4::Right: return Direction4::Left;
    default: return Direction4::None;
  }
}

bool Geo::MoveTo(Vec3 pos, Vec3 target, float step, Vec3& newPos) {
  const Vec3 offset = target - pos;
  const float distance = offset.Length();
  if (step >= distance) {
    newPos = target;
    return true;
  }
  newPos = pos + offset * (step / distance);
  return false;
}

bool Geo::MoveTo(Vec2 pos, Vec2 target, float step, Vec2& newPos) {
  Vec3 moved;
  const bool arrived = MoveTo(Vec3(pos), Vec3(target), step, moved);
  newPos = moved.XY();
  return arrived;
}

Vec2 Geo::FitPointInRect(Vec2 point, Vec2 rectMin, Vec2 rectMax) {
  // max then min rather than std::clamp, which is undefined for an inverted rectangle.
  return {std::min(std::max(point.x, rectMin.x), rectMax.x), std::min(std::max(point.y, rectMin.y), rectMax.y)};
}

Vec3 Geo::FitPointInRect(Vec3 point, Vec3 rectMin, Vec3 rectMax) {
  const Vec2 xy = FitPointInRect(point.XY(), rectMin.XY(), rectMax.XY());
  return {xy.x, xy.y, std::min(std::max(point.z, rectMin.z), rectMax.z)};
}

}  // namespace Zuvo
