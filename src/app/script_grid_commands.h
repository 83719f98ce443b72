#pragma once
// The play-script commands that act on the running level's grid.
#include <functional>
#include <string>

namespace app {

// Moves the pointer to the centre of cell (x, y) of the running level, without pressing.
bool MovePointerToCell(int x, int y, const std::string& where);
// Fills every solution cell of the running level through the cursor keys and the fill key.
bool Autosolve(const std::string& where, const std::function<void()>& frame);

}  // namespace app
