#pragma once
// A biome's grid colours: thin and strong separator lines, the two alternating clue strip
// colours and the four cell backgrounds (by column and row parity). Read from the "style"
// record of a biome file.
#include <string>

#include "engine/math.h"
#include "engine/resources.h"

struct GridViewStyle {
  engine::Color cellSeparatorColor{0.75f, 0.70f, 0.60f, 1};
  engine::Color cellSeparatorStrongColor{0.35f, 0.28f, 0.20f, 1};
  engine::Color cellSideColor1{0.90f, 0.78f, 0.55f, 1};
  engine::Color cellSideColor2{0.85f, 0.72f, 0.48f, 1};
  engine::Color cellColor1A{0.97f, 0.94f, 0.86f, 1};
  engine::Color cellColor1B{0.94f, 0.90f, 0.80f, 1};
  engine::Color cellColor2A{0.94f, 0.90f, 0.80f, 1};
  engine::Color cellColor2B{0.97f, 0.94f, 0.86f, 1};

  // Reads the colours present ("#rrggbb" or "#rrggbbaa"). Anything else (not an object, a
  // colour missing or unreadable) is one error naming `source` and the key; the colours that
  // could not be read keep their defaults, and the result is false.
  bool ReadFrom(const engine::Json& json, const std::string& source);
};

struct LevelStyle {
  GridViewStyle gridStyle;

  // `json` is the style record: { "gridStyle": { eight colours } }.
  bool ReadFrom(const engine::Json& json, const std::string& source);
};
