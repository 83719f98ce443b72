#pragma once
// Integer width and height, or cell coordinates, of the puzzle model. The game converts to and
// from engine::Int2 at its boundary; the puzzle code itself knows nothing of the engine.
namespace puzzle {

struct Int2 {
  int x = 0;
  int y = 0;
  constexpr Int2() = default;
  constexpr Int2(int x_, int y_) : x(x_), y(y_) {}
  friend constexpr bool operator==(Int2, Int2) = default;
};

}  // namespace puzzle
