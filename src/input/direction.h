#pragma once
// Directions shared by the input manager, the grid cursor and the on-screen pad.
namespace Zuvo {

enum class Direction2 { None = 0, Horizontal = 1, Vertical = 2 };

enum class Direction4 { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

}  // namespace Zuvo
