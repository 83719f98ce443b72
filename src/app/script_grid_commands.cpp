#include "app/script_grid_commands.h"

#include <cstdio>

namespace app {

// The grid arrives with the level; until then there is no grid to act on.
bool MovePointerToCell(int, int, const std::string& where) {
  std::fprintf(stderr, "%sno level grid is running\n", where.c_str());
  return false;
}

bool Autosolve(const std::string& where, const std::function<void()>&) {
  std::fprintf(stderr, "%sno level grid is running\n", where.c_str());
  return false;
}

}  // namespace app
