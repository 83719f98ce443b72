#include "core/build_version.h"

namespace core {
const char* BuildVersion() { return "0.1.0"; }
bool IsDevelopmentBuild() {
#ifdef NONOQUEST_DEV_BUILD
  return true;
#else
  return false;
#endif
}
}  // namespace core
