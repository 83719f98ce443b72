#pragma once
// Where the on-screen controls stand, in window pixels (y down), worked out from the screen's
// size alone: the directional pad in the bottom-left corner under the left thumb, fill and
// cross in the bottom-right under the right one (fill lower and nearer the edge, as a pad's
// main button), for direct touch the fill/cross toggle in the bottom-right, and in both the
// pause button in the top-left corner with the bag beside it, away from the thumbs and the
// monsters. Sizes follow
// the screen's shorter side, so a thumb finds the same pad on a phone held either way. The grid
// keeps out of the same rectangles, so the controls never cover it.
#include <vector>

#include "engine/math.h"

struct TouchControlsLayout {
  // Shares of the screen's shorter side.
  static constexpr float MARGIN = 0.04f;
  static constexpr float DPAD = 0.30f;
  static constexpr float FILL = 0.17f;
  static constexpr float CROSS = 0.14f;
  static constexpr float TOGGLE = 0.14f;
  static constexpr float GAP = 0.025f;
  static constexpr float PAUSE = 0.10f;

  engine::Rect dpad, fill, cross;        // the pad layout
  engine::Rect toggleFill, toggleCross;  // direct touch
  engine::Rect padButtons, toggle;       // each group's bounds
  engine::Rect pause;                    // both layouts, in the top-left corner
  engine::Rect bag;                      // both layouts, right of the pause button

  static TouchControlsLayout For(engine::Int2 screen);
  // The rectangles the grid leaves free for one layout, with a little air round them.
  std::vector<engine::Rect> KeepOut(bool padLayout) const;
};
