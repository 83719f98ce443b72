#pragma once
// The drawing side shared by both backends: an SDL renderer (a window's accelerated or software
// renderer, or a software renderer on an off-screen surface) that clears, draws a sorted
// DrawList with SDL_RenderGeometry and reads the frame back. Backend-internal: game code never
// sees it. Textures get their GPU copies here, lazily, on first draw.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/math.h"
#include "engine/picture.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

struct RenderStats {
  int commands = 0;
  int batches = 0;  // SDL_RenderGeometry calls
  int uploads = 0;  // textures created or refreshed
};

class RenderDevice {
 public:
  // Takes ownership of `renderer`; it becomes the device textures upload to.
  explicit RenderDevice(SDL_Renderer* renderer);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* Native() const { return _renderer; }
  Int2 OutputSize() const;
  // Clears and draws the (sorted) list's passes.
  void Draw(const DrawList& list);
  void Present();
  // The current frame's pixels, top row first, alpha forced opaque.
  bool ReadPixels(Picture& out) const;
  const RenderStats& Stats() const { return _stats; }

  // Called by a texture that dies, so its GPU copy goes with it.
  static void ForgetTexture(const Texture& texture);

 private:
  SDL_Renderer* _renderer;
  uint64_t _id;
  // SDL's software renderer spreads a texture's coordinates over one texel fewer than it has,
  // so the last column and row would never show (a 5x5 picture drew as 4x4). Its textures get
  // one more column and row, copies of the last, and the coordinates then land on every texel.
  bool _padTextures = false;
  std::unordered_set<const Texture*> _uploaded;
  std::vector<int32_t> _batch;
  std::vector<uint8_t> _convert;
  RenderStats _stats;
  SDL_Texture* Prepare(const Texture& texture);
};

}  // namespace engine
