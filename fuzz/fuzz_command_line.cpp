// Command-line values: the bytes are split into arguments at NUL bytes; any arguments start the
// game with checked values or are refused with status 2 (0 for help).
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/command_line.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (char c : fuzz::Text(data, size)) {
    if (c == '\0')
      args.emplace_back();
    else
      args.back() += c;
  }
  const app::CommandLineResult r = app::ParseCommandLine(args);
  if (!r.options) {
    if (r.exitStatus != 0 && r.exitStatus != 2) std::abort();
    return 0;
  }
  const app::CommandLine& o = *r.options;
  if (!std::isfinite(o.dt) || o.dt < 0.001 || o.dt > 0.1 || o.width < 320 || o.width > 16384 || o.height < 240 ||
      o.height > 16384)
    std::abort();
  return 0;
}
