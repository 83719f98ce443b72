#pragma once
// A point of the integer plane the path finder searches. The world map places waypoint i at
// (i, 0); other graphs may use both coordinates.
#include <climits>
#include <cstddef>
#include <cstdint>

namespace Pathfind {

struct Position {
  int32_t x = 0;
  int32_t y = 0;

  // Marks the absence of a position: the start of a route has no previous position.
  static const Position none;

  friend constexpr bool operator==(Position a, Position b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(Position a, Position b) { return !(a == b); }

  // The eight neighbours on the plane ("up" is y + 1).
  constexpr Position North() const { return {x, y + 1}; }
  constexpr Position NorthEast() const { return {x + 1, y + 1}; }
  constexpr Position East() const { return {x + 1, y}; }
  constexpr Position SouthEast() const { return {x + 1, y - 1}; }
  constexpr Position South() const { return {x, y - 1}; }
  constexpr Position SouthWest() const { return {x - 1, y - 1}; }
  constexpr Position West() const { return {x - 1, y}; }
  constexpr Position NorthWest() const { return {x - 1, y + 1}; }
};

inline constexpr Position Position::none{INT32_MAX, INT32_MAX};

// Both coordinates in one 64-bit word, spread by a multiply and a shift, so that the map's
// positions (i, 0) and a grid's rows land in different slots of a table.
struct PositionHash {
  size_t operator()(Position p) const {
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) | static_cast<uint32_t>(p.y);
    const uint64_t mixed = key * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed ^ (mixed >> 29));
  }
};

}  // namespace Pathfind
