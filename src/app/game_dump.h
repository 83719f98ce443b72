#pragma once
// One JSON description of the running game, for play scripts' dump and expect. Field names are
// kept stable once they exist.
#include "engine/resources.h"

namespace app {

engine::Json DumpGame();
// The top-level state's name (TITLE, INTRO, MAP, LEVEL, ENDING, or NONE before the game runs),
// and whether a change is in progress: what `until` polls every frame, without a whole dump.
const char* CurrentStateName();
bool IsChangingState();
// Reads a dotted path ("level.cells[3]") from a dump; null when absent.
const engine::Json* FindInDump(const engine::Json& dump, const std::string& path);

}  // namespace app
