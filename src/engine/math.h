#pragma once
// Small value types shared by the whole game: integer cells, float vectors and colours.
#include <cmath>
#include <cstdint>

namespace engine {

struct Int2 {
  int32_t x = 0;
  int32_t y = 0;
  constexpr Int2() = default;
  constexpr Int2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  friend constexpr bool operator==(Int2, Int2) = default;
  constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
  constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
};

struct Vec2 {
  float x = 0;
  float y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  friend constexpr bool operator==(Vec2, Vec2) = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  friend constexpr bool operator==(Vec3, Vec3) = default;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Vec4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;
  friend constexpr bool operator==(Vec4, Vec4) = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend constexpr bool operator==(Color, Color) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "#rrggbb" or "#rrggbbaa"; returns false and leaves `out` alone on anything else.
  static bool FromHex(const char* text, Color& out);
};

constexpr float Lerp(float a, float b, float k) { return a + (b - a) * k; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float k) { return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k)}; }
constexpr Color Lerp(Color a, Color b, float k) {
  return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}

// Axis-aligned rectangle in whatever space the caller uses (min inclusive, max exclusive).
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace engine
