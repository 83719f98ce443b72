// Play scripts: any text parses or is refused with "FILE:LINE: what"; what parses holds only
// finite, bounded waits and pointer positions.
#include <cmath>
#include <cstdlib>

#include "app/play_script.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto script = app::ParsePlayScript(std::string(fuzz::Text(data, size)), "fuzz.play", error);
  if (!script) {
    if (error.rfind("fuzz.play:", 0) != 0) std::abort();
    return 0;
  }
  for (const app::Command& c : script->commands) {
    if (!std::isfinite(c.seconds) || c.seconds < 0 || c.seconds > 3600) std::abort();
    const bool pointer =
        c.kind == app::CommandKind::Click || c.kind == app::CommandKind::Down || c.kind == app::CommandKind::Move;
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || (pointer && (std::abs(c.x) > 1e6 || std::abs(c.y) > 1e6)))
      std::abort();
  }
  return 0;
}
