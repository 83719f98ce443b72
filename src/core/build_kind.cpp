// Compiled once for each kind of program, not as part of the game library: NONOQUEST_DEV_BUILD
// is set for this file alone (CMakeLists.txt), and a program links exactly one copy.
#include "core/build_kind.h"

namespace core {
bool IsDevelopmentBuild() {
#ifdef NONOQUEST_DEV_BUILD
  return true;
#else
  return false;
#endif
}
}  // namespace core
