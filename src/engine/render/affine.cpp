#include "engine/render/affine.h"

#include <cmath>

#include "engine/node.h"

namespace engine {

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::TRS(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2 Affine2::Local(const Node& node) {
  const Vec3 p = node.LocalPosition(), s = node.LocalScale();
  return TRS({p.x, p.y}, node.LocalRotation(), {s.x, s.y});
}

Affine2 Affine2::World(const Node& node) {
  const Affine2 local = Local(node);
  return node.Parent() ? World(*node.Parent()) * local : local;
}

}  // namespace engine
