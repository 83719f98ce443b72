#include "engine/render/render_device.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "engine/log.h"
#include "engine/render/texture.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord), "Vertex must match SDL_Vertex");

namespace {
// One device at a time draws (one backend); a plain pointer, safe during static teardown.
RenderDevice* s_live = nullptr;
uint64_t s_nextId = 1;
}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer) : _renderer(renderer), _id(s_nextId++) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  _padTextures = _renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  s_live = this;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(Int2 size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error("Cannot create the {0}x{1} off-screen surface: {2}", size.x, size.y, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error("Cannot create the software renderer: {0}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto device = std::make_unique<RenderDevice>(renderer);
  device->_surface = surface;
  device->SetKeepsFrame(true);
  return device;
}

RenderDevice::~RenderDevice() {
  for (const Texture* t : _uploaded) {
    if (t->_native) SDL_DestroyTexture(static_cast<SDL_Texture*>(t->_native));
    t->_native = nullptr;
    t->_nativeDevice = 0;
  }
  _uploaded.clear();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
  if (s_live == this) s_live = nullptr;
}

void RenderDevice::ForgetTexture(const Texture& t) {
  if (!t._native) return;
  if (s_live && t._nativeDevice == s_live->_id) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(t._native));
    s_live->_uploaded.erase(&t);
  }
  t._native = nullptr;
}

Int2 RenderDevice::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return {w, h};
}

SDL_Texture* RenderDevice::Prepare(const Texture& t) {
  if (t._native && t._nativeDevice == _id && t._uploadedVersion == t._version)
    return static_cast<SDL_Texture*>(t._native);
  const Picture& p = t._picture;
  if (p.Empty() || p.rgba.size() < static_cast<size_t>(p.width) * p.height * 4) return nullptr;
  SDL_Texture* native = t._nativeDevice == _id ? static_cast<SDL_Texture*>(t._native) : nullptr;
  const int pad = _padTextures ? 1 : 0;
  const int width = p.width + pad, height = p.height + pad;
  if (native) {
    int w = 0, h = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    if (w != width || h != height) {
      SDL_DestroyTexture(native);
      native = nullptr;
    }
  }
  if (!native) {
    native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native) {
      Log::Error("Cannot create a {0}x{1} texture: {2}", p.width, p.height, SDL_GetError());
      _uploaded.erase(&t);
      t._native = nullptr;
      return nullptr;
    }
  }
  // Textures take the renderers' native layout, so software blits are plain copies.
  const size_t pitch = static_cast<size_t>(width) * 4;
  _convert.resize(pitch * height);
  SDL_ConvertPixels(p.width, p.height, SDL_PIXELFORMAT_ABGR8888, p.rgba.data(), p.width * 4, SDL_PIXELFORMAT_ARGB8888,
                    _convert.data(), static_cast<int>(pitch));
  if (pad) {
    for (int y = 0; y < p.height; ++y) {
      uint8_t* row = _convert.data() + pitch * y;
      std::memcpy(row + static_cast<size_t>(p.width) * 4, row + static_cast<size_t>(p.width - 1) * 4, 4);
    }
    std::memcpy(_convert.data() + pitch * p.height, _convert.data() + pitch * (p.height - 1), pitch);
  }
  SDL_UpdateTexture(native, nullptr, _convert.data(), static_cast<int>(pitch));
  t._opaque = true;
  for (size_t k = 3; k < p.rgba.size() && t._opaque; k += 4) t._opaque = p.rgba[k] == 255;
  t._nativeBlend = -1;
  SDL_SetTextureScaleMode(native, t._filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  t._native = native;
  t._nativeDevice = _id;
  t._uploadedVersion = t._version;
  _uploaded.insert(&t);
  ++_stats.uploads;
  return native;
}

void RenderDevice::SetKeepsFrame(bool keeps) {
  _keepsFrame = keeps;
  _dirty.Invalidate();
}

void RenderDevice::Draw(const DrawList& list) {
  _stats = {};
  if (_keepsFrame) {
    const Int2 size = OutputSize();
    _dirty.Track(list, size);
    if (!_dirty.Full()) {
      for (const PixelRect& r : _dirty.Rects()) {
        DrawPasses(list, &r);
        _stats.redrawnPixels += r.Area();
      }
      return;
    }
  }
  DrawPasses(list, nullptr);
  const Int2 size = OutputSize();
  _stats.redrawnPixels = static_cast<long long>(size.x) * size.y;
}

void RenderDevice::DrawPasses(const DrawList& list, const PixelRect* clip) {
  const auto& cmds = list.Commands();
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
  const int vertexCount = static_cast<int>(list.Vertices().size());
  const auto& indices = list.Indices();
  const auto& boxes = _dirty.Boxes();
  // Only commands that reach the rectangle; every command when drawing whole.
  auto reaches = [&](size_t k) { return !clip || boxes[k].Intersects(*clip); };
  SDL_Rect clipRect{};
  if (clip) {
    clipRect = {clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    SDL_RenderSetClipRect(_renderer, &clipRect);
  }
  size_t i = 0;
  const int passes = list.PassCount();
  if (passes == 0) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
  }
  for (int pass = 0; pass < passes; ++pass) {
    const DrawPass& dp = list.Passes()[static_cast<size_t>(pass)];
    if (dp.clear) {
      auto b = [](float v) { return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
      SDL_SetRenderDrawColor(_renderer, b(dp.clearColor.r), b(dp.clearColor.g), b(dp.clearColor.b), 255);
      if (clip) {
        // A clear ignores the clip rectangle; a plain fill keeps to it.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, &clipRect);
      } else {
        SDL_RenderClear(_renderer);
      }
    }
    while (i < cmds.size() && cmds[i].pass == pass) {
      if (!reaches(i)) {
        ++i;
        continue;
      }
      const Texture* tex = cmds[i].texture;
      _batch.clear();
      while (i < cmds.size() && cmds[i].pass == pass && (cmds[i].texture == tex || !reaches(i))) {
        const DrawCommand& c = cmds[i];
        if (reaches(i)) {
          _batch.insert(_batch.end(), indices.begin() + c.firstIndex, indices.begin() + c.firstIndex + c.indexCount);
          ++_stats.commands;
        }
        ++i;
      }
      SDL_Texture* native = tex ? Prepare(*tex) : nullptr;
      if (tex && !native) continue;  // an empty or failed texture draws nothing, not a white box
      // Opaque pictures at full alpha are copied, not blended: several times faster in software.
      bool opaque = !tex || tex->_opaque;
      for (size_t k = 0; opaque && k < _batch.size(); ++k)
        opaque = list.Vertices()[static_cast<size_t>(_batch[k])].a == 255;
      const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      if (tex && tex->_nativeBlend != mode) {
        SDL_SetTextureBlendMode(native, mode);
        tex->_nativeBlend = mode;
      } else if (!tex) {
        SDL_SetRenderDrawBlendMode(_renderer, mode);
      }
      SDL_RenderGeometry(_renderer, native, vertices, vertexCount, _batch.data(), static_cast<int>(_batch.size()));
      ++_stats.batches;
    }
  }
  if (clip) SDL_RenderSetClipRect(_renderer, nullptr);
}

void RenderDevice::Present() { SDL_RenderPresent(_renderer); }

bool RenderDevice::ReadPixels(Picture& out) const {
  const Int2 size = OutputSize();
  if (size.x <= 0 || size.y <= 0) return false;
  out.width = size.x;
  out.height = size.y;
  out.rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), size.x * 4) != 0) {
    Log::Error("Cannot read the frame back: {0}", SDL_GetError());
    return false;
  }
  for (size_t k = 3; k < out.rgba.size(); k += 4) out.rgba[k] = 255;
  return true;
}

}  // namespace engine
