#pragma once
// A contact sheet: every level's picture in colour, as the player sees it once solved, on one
// PNG to look the whole content over at a glance.
#include <iosfwd>
#include <string>

#include "engine/picture.h"

namespace puzzle_tool {

// The sheet's layout: tiles in rows of kSheetColumns, in the order descriptionRegistry.json
// lists the levels, each picture scaled up by a whole factor to fit kTileSide pixels and
// centred, its level name under it.
constexpr int kSheetColumns = 10;
constexpr int kTileSide = 160;

// Writes the sheet of CONTENT_DIR's levels to `outFile`. Exit status 0, or 2 when the registry,
// a level's picture or the output could not be read or written (a level whose picture is
// unreadable keeps an empty tile, so the others stay in place).
int Sheet(const std::string& outFile, const std::string& contentDir, std::ostream& err);

}  // namespace puzzle_tool
