#pragma once
// What drawing one frame cost: commands, SDL calls, uploads and the pixels drawn. Benchmarks and
// tests read it through Engine::LastRenderStats.

namespace engine {

struct RenderStats {
  int commands = 0;
  int batches = 0;              // SDL_RenderGeometry calls
  int uploads = 0;              // textures created or refreshed
  int blits = 0;                // pixel-art rectangles drawn straight into the frame
  long long redrawnPixels = 0;  // the area drawn: the whole output, or the changed rectangles
};

}  // namespace engine
