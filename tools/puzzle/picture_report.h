#pragma once
// How hard each level's picture is, to place it on the difficulty curve: one line per level,
// in the order descriptionRegistry.json lists them.
#include <iosfwd>
#include <string>

#include "puzzle/grid_data.h"

namespace puzzle_tool {

struct PictureFigures {
  bool lineSolvable = false;
  // Full sweeps of line logic, every row and then every column, that settle some cell: a picture
  // the first sweep solves takes 1. (`check` counts one round more, the one that finds nothing.)
  int sweeps = 0;
  double firstSweepShare = 0;  // the share of cells the first round settles, 0 to 1
  double density = 0;          // the share of filled cells, 0 to 1
};

PictureFigures MeasurePicture(const puzzle::GridData& grid);

// Exit status 0, or 2 when the registry or some level's picture could not be read.
int Report(const std::string& contentDir, std::ostream& out, std::ostream& err);

}  // namespace puzzle_tool
