#pragma once
// The drawing side shared by both backends: an SDL renderer (a window's accelerated or software
// renderer, or a software renderer on an off-screen surface) that clears, draws a sorted
// DrawList with SDL_RenderGeometry and reads the frame back. Backend-internal: game code never
// sees it. Textures get their GPU copies here, lazily, on first draw.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/math.h"
#include "engine/picture.h"
#include "engine/render/dirty_region.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_stats.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

class RenderDevice {
 public:
  // Takes ownership of `renderer`; it becomes the device textures upload to.
  explicit RenderDevice(SDL_Renderer* renderer);
  // A software renderer drawing into an off-screen surface of its own, which keeps its pixels;
  // null (with the reason logged) when SDL cannot make one.
  static std::unique_ptr<RenderDevice> CreateOffscreen(Int2 size);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* Native() const { return _renderer; }
  Int2 OutputSize() const;
  // Clears and draws the (sorted) list's passes. On a target that keeps its pixels, only the
  // regions where the list differs from the last one drawn.
  void Draw(const DrawList& list);
  // The target keeps its pixels from one frame to the next (an off-screen or a window surface
  // drawn in software), so a frame may redraw just what changed. Off by default: a GPU's back
  // buffer holds nothing usable after a present.
  void SetKeepsFrame(bool keeps);
  // The kept pixels were lost or overwritten: the next frame is drawn whole.
  void InvalidateFrame() { _dirty.Invalidate(); }
  void Present();
  // The current frame's pixels, top row first, alpha forced opaque.
  bool ReadPixels(Picture& out) const;
  const RenderStats& Stats() const { return _stats; }

  // Called by a texture that dies, so its GPU copy goes with it.
  static void ForgetTexture(const Texture& texture);
  // Destroys the texture's GPU copy on whichever device holds it.
  static void Release(const Texture& texture);

 private:
  SDL_Renderer* _renderer;
  SDL_Surface* _surface = nullptr;  // the off-screen target, when the device owns it
  uint64_t _id;
  // SDL's software renderer spreads a texture's coordinates over one texel fewer than it has,
  // so the last column and row would never show (a 5x5 picture drew as 4x4). Its textures get
  // one more column and row, copies of the last, and the coordinates then land on every texel.
  bool _padTextures = false;
  bool _keepsFrame = false;
  DirtyRegion _dirty;
  std::unordered_set<const Texture*> _uploaded;
  std::vector<int32_t> _batch;
  std::vector<uint8_t> _convert;
  RenderStats _stats;
  SDL_Texture* Prepare(const Texture& texture);
  // An upright rectangle of whole pixels in one colour, drawn from a whole-texel rectangle.
  struct RectQuad {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool flipX = false, flipY = false;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // texels
  };
  static bool FindRect(const DrawList& list, const DrawCommand& command, RectQuad& out);
  // Such a rectangle is drawn as a fill or a blit, which in software costs a fraction of two
  // textured triangles, wherever that gives the same pixels whether or not a clip cuts it.
  bool CanDrawRect(const DrawCommand& command, const RectQuad& rect) const;
  void DrawRect(const DrawCommand& command, const RectQuad& rect);
  // Draws the list, all of it or (with `clip`) only the commands over that rectangle, cut to it.
  void DrawPasses(const DrawList& list, const PixelRect* clip);
  // Draws the triangles gathered in `_batch` with `tex` (or plain colour).
  void DrawBatch(const DrawList& list, const Texture* tex, SDL_Texture* native);
};

}  // namespace engine
