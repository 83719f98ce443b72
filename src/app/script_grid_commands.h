#pragma once
// The play-script commands that act on the running level's grid.
#include <functional>
#include <string>

#include "engine/math.h"

namespace app {

// Moves the pointer to the centre of cell (x, y) of the running level, without pressing.
bool MovePointerToCell(int x, int y, const std::string& where);
// The window pixel at the centre of cell (x, y) of the running level; false (with the error
// printed) when no level runs or the cell is outside its grid.
bool CellScreenPosition(int x, int y, const std::string& where, engine::Vec2& out);
// Fills every solution cell of the running level through the cursor keys and the fill key.
bool Autosolve(const std::string& where, const std::function<void()>& frame);

}  // namespace app
