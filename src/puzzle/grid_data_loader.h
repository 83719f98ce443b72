#pragma once
// Builds a puzzle's solution from the level's picture (the way levels load) or from a text grid
// in the streaming assets folder (hand-made test grids).
#include <string>

#include "puzzle/grid_data.h"
#include "puzzle/picture_view.h"

namespace puzzle {

class GridDataLoader {
 public:
  // One cell per pixel; a pixel whose red byte is below 128 (red below 0.5) is a filled cell,
  // the other channels do not matter. The bottom row of the picture is row 0. A picture with a
  // side of more than 32 pixels, or none, is refused with an error and gives an empty grid.
  static GridData Load(const PictureView& levelTexture);
  // Same, with `error` set instead of a logged message; for tools.
  static bool TryLoad(const PictureView& picture, GridData& out, std::string& error);

  // The text grid at StreamingAssetsFolder() + "/" + path. A format error logs
  // "Invalid format" and returns what was read until then.
  static GridData Load(const std::string& path);

  static void SetStreamingAssetsFolder(std::string folder);
  static const std::string& StreamingAssetsFolder();
  static void Reset();

  // Text grids are at most 32 lines of 32 cells; anything far larger is not one.
  static constexpr size_t kMaxTextGridBytes = 1 << 20;
};

}  // namespace puzzle
