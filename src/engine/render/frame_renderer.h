#pragma once
// Builds a frame's draw list: one pass per enabled camera (in depth order: its clear, every world
// renderer its culling mask selects, and the canvases drawn by it), then one pass for the overlay
// canvases in sorting order. Both backends draw the result with their RenderDevice.
#include "engine/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class FrameRenderer {
 public:
  // Fills `list` (cleared first) for the current screen size and sorts it.
  static void Build(DrawList& list);
};

}  // namespace engine
