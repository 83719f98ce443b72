#pragma once
// One JSON description of the running game, for play scripts' dump and expect. Field names are
// kept stable once they exist.
#include "engine/resources.h"

namespace app {

engine::Json DumpGame();
// Reads a dotted path ("level.cells[3]") from a dump; null when absent.
const engine::Json* FindInDump(const engine::Json& dump, const std::string& path);

}  // namespace app
