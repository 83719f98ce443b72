#pragma once
// A 2D affine transform (rotation, scale, translation), the cheap way to carry a node's world
// transform down a hierarchy walk without re-walking the parent chain for every vertex.
#include "engine/math.h"

namespace engine {

class Node;

struct Affine2 {
  // x' = a*x + c*y + tx;  y' = b*x + d*y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Affine2 operator*(const Affine2& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Axis-aligned (no rotation or shear): quads stay rectangles and may be snapped to pixels.
  constexpr bool AxisAligned() const { return b == 0 && c == 0; }
  Affine2 Inverse() const;

  static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Translation * Rotation(degrees) * Scale, as a node composes its local transform.
  static Affine2 TRS(Vec2 position, float degrees, Vec2 scale);
  // The node's local transform, and its world transform (the whole parent chain).
  static Affine2 Local(const Node& node);
  static Affine2 World(const Node& node);
};

}  // namespace engine
