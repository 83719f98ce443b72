#include "engine/render/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/log.h"
#include "engine/render/pixel_blit.h"
#include "engine/render/texture.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord), "Vertex must match SDL_Vertex");

namespace {
bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }
}  // namespace

bool RenderDevice::FindRect(const DrawList& list, const DrawCommand& c, RectQuad& q) {
  if (c.indexCount != 6) return false;
  const auto& vs = list.Vertices();
  const int32_t* k = list.Indices().data() + c.firstIndex;
  // Four corners, each used by both triangles or by one: the two triangles share a diagonal.
  int32_t corner[4];
  int n = 0;
  for (int a = 0; a < 6; ++a) {
    bool seen = false;
    for (int b = 0; b < n; ++b) seen = seen || corner[b] == k[a];
    if (!seen) {
      if (n == 4) return false;
      corner[n++] = k[a];
    }
  }
  if (n != 4) return false;
  const Vertex& v0 = vs[static_cast<size_t>(corner[0])];
  float xs[2] = {v0.position.x, v0.position.x}, ys[2] = {v0.position.y, v0.position.y};
  for (int a = 1; a < 4; ++a) {
    const Vertex& v = vs[static_cast<size_t>(corner[a])];
    if (v.r != v0.r || v.g != v0.g || v.b != v0.b || v.a != v0.a) return false;
    xs[0] = std::min(xs[0], v.position.x), xs[1] = std::max(xs[1], v.position.x);
    ys[0] = std::min(ys[0], v.position.y), ys[1] = std::max(ys[1], v.position.y);
  }
  if (!Whole(xs[0]) || !Whole(xs[1]) || !Whole(ys[0]) || !Whole(ys[1]) || xs[1] - xs[0] < 1 || ys[1] - ys[0] < 1)
    return false;
  // Every corner on the rectangle's corners, each corner once, u following x and v following y.
  float u[2] = {NAN, NAN}, v[2] = {NAN, NAN};
  int seenCorners = 0;
  for (int a = 0; a < 4; ++a) {
    const Vertex& p = vs[static_cast<size_t>(corner[a])];
    const int cx = p.position.x == xs[0] ? 0 : (p.position.x == xs[1] ? 1 : -1);
    const int cy = p.position.y == ys[0] ? 0 : (p.position.y == ys[1] ? 1 : -1);
    if (cx < 0 || cy < 0) return false;
    seenCorners |= 1 << (cy * 2 + cx);
    if (std::isnan(u[cx])) u[cx] = p.uv.x;
    if (std::isnan(v[cy])) v[cy] = p.uv.y;
    if (u[cx] != p.uv.x || v[cy] != p.uv.y) return false;
  }
  if (seenCorners != 0xf) return false;
  // The triangles' shared corners must lie across from each other, or they would overlap.
  int shared[2], m = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 3; b < 6; ++b)
      if (k[a] == k[b] && m < 2) shared[m++] = k[a];
  if (m != 2) return false;
  const Vertex& s0 = vs[static_cast<size_t>(shared[0])];
  const Vertex& s1 = vs[static_cast<size_t>(shared[1])];
  if (s0.position.x == s1.position.x || s0.position.y == s1.position.y) return false;

  q.x0 = static_cast<int>(std::round(xs[0])), q.x1 = static_cast<int>(std::round(xs[1]));
  q.y0 = static_cast<int>(std::round(ys[0])), q.y1 = static_cast<int>(std::round(ys[1]));
  q.r = v0.r, q.g = v0.g, q.b = v0.b, q.a = v0.a;
  q.flipX = u[0] > u[1];
  q.flipY = v[0] > v[1];
  if (c.texture) {
    const float tw = static_cast<float>(c.texture->Width()), th = static_cast<float>(c.texture->Height());
    const float sx0 = std::min(u[0], u[1]) * tw, sx1 = std::max(u[0], u[1]) * tw;
    const float sy0 = std::min(v[0], v[1]) * th, sy1 = std::max(v[0], v[1]) * th;
    if (!Whole(sx0) || !Whole(sx1) || !Whole(sy0) || !Whole(sy1) || sx0 < -1e-3f || sy0 < -1e-3f || sx1 > tw + 1e-3f ||
        sy1 > th + 1e-3f || sx1 - sx0 < 1 || sy1 - sy0 < 1)
      return false;
    q.srcX = static_cast<int>(std::round(sx0)), q.srcY = static_cast<int>(std::round(sy0));
    q.srcW = static_cast<int>(std::round(sx1 - sx0)), q.srcH = static_cast<int>(std::round(sy1 - sy0));
  }
  return true;
}

namespace {
// The devices alive: one for the game's backend, more only in tests. A texture's GPU copy belongs
// to one of them at a time. Plain pointers in a fixed array, safe during static teardown.
constexpr int MAX_DEVICES = 8;
RenderDevice* s_live[MAX_DEVICES] = {};
uint64_t s_nextId = 1;
}  // namespace

void RenderDevice::Release(const Texture& t) {
  if (!t._native) return;
  for (RenderDevice* d : s_live)
    if (d && d->_id == t._nativeDevice) {
      SDL_DestroyTexture(static_cast<SDL_Texture*>(t._native));
      d->_uploaded.erase(&t);
    }
  t._native = nullptr;
  t._nativeDevice = 0;
}

RenderDevice::RenderDevice(SDL_Renderer* renderer) : _renderer(renderer), _id(s_nextId++) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  _padTextures = _renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  for (RenderDevice*& slot : s_live)
    if (!slot) {
      slot = this;
      break;
    }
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
  for (RenderDevice*& slot : s_live)
    if (slot == this) slot = nullptr;
}

void RenderDevice::ForgetTexture(const Texture& t) { Release(t); }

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
  if (t._nativeDevice != _id) Release(t);  // another device's copy goes; this one makes its own
  SDL_Texture* native = static_cast<SDL_Texture*>(t._native);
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
  std::memcpy(&t._solidRgba, p.rgba.data(), 4);
  t._solid = true;
  for (size_t k = 4; k < p.rgba.size() && t._solid; k += 4) t._solid = std::memcmp(&p.rgba[k], p.rgba.data(), 4) == 0;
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
      SDL_Texture* native = tex ? Prepare(*tex) : nullptr;
      _batch.clear();
      for (; i < cmds.size() && cmds[i].pass == pass && (cmds[i].texture == tex || !reaches(i)); ++i) {
        const DrawCommand& c = cmds[i];
        if (!reaches(i) || (tex && !native)) continue;  // a failed texture draws nothing, not a white box
        ++_stats.commands;
        RectQuad q;
        if (_padTextures && FindRect(list, c, q) && CanDrawRect(c, q)) {
          if (!_batch.empty()) DrawBatch(list, tex, native);  // the triangles gathered so far go first
          DrawRect(c, q);
          continue;
        }
        _batch.insert(_batch.end(), indices.begin() + c.firstIndex, indices.begin() + c.firstIndex + c.indexCount);
      }
      if (!_batch.empty()) DrawBatch(list, tex, native);
    }
  }
  if (clip) SDL_RenderSetClipRect(_renderer, nullptr);
}

void RenderDevice::DrawBatch(const DrawList& list, const Texture* tex, SDL_Texture* native) {
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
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
  SDL_RenderGeometry(_renderer, native, vertices, static_cast<int>(list.Vertices().size()), _batch.data(),
                     static_cast<int>(_batch.size()));
  ++_stats.batches;
  _batch.clear();
}

bool RenderDevice::CanDrawRect(const DrawCommand& c, const RectQuad&) const {
  const Texture* tex = c.texture;
  // Fills clip exactly; pixel art is blitted into a frame of our own, texel for texel.
  return !tex || tex->_solid || (_surface && tex->Filter() == FilterMode::Point);
}

void RenderDevice::DrawRect(const DrawCommand& c, const RectQuad& q) {
  const Texture* tex = c.texture;
  if (!tex || tex->_solid) {
    // A plain colour, or a picture of one colour tinted: a fill.
    uint8_t rgba[4] = {q.r, q.g, q.b, q.a};
    if (tex) {
      uint8_t texel[4];
      std::memcpy(texel, &tex->_solidRgba, 4);
      for (int k = 0; k < 4; ++k) rgba[k] = static_cast<uint8_t>((rgba[k] * texel[k] + 127) / 255);
    }
    const SDL_Rect dst{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
    SDL_SetRenderDrawBlendMode(_renderer, rgba[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, rgba[0], rgba[1], rgba[2], rgba[3]);
    SDL_RenderFillRect(_renderer, &dst);
    return;
  }
  SDL_RenderFlush(_renderer);  // what SDL has queued lands first
  BlitTarget target;
  target.pixels = static_cast<uint32_t*>(_surface->pixels);
  target.pitch = _surface->pitch / 4;
  target.width = _surface->w;
  target.height = _surface->h;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(_renderer, &clip);
  if (SDL_RectEmpty(&clip)) clip = {0, 0, _surface->w, _surface->h};
  target.clipX0 = clip.x, target.clipY0 = clip.y, target.clipX1 = clip.x + clip.w, target.clipY1 = clip.y + clip.h;
  NearestBlit blit;
  blit.dstX0 = q.x0, blit.dstY0 = q.y0, blit.dstX1 = q.x1, blit.dstY1 = q.y1;
  blit.srcX = q.srcX, blit.srcY = q.srcY, blit.srcW = q.srcW, blit.srcH = q.srcH;
  blit.flipX = q.flipX, blit.flipY = q.flipY;
  blit.r = q.r, blit.g = q.g, blit.b = q.b, blit.a = q.a;
  blit.blend = !(tex->_opaque && q.a == 255);
  if (tex->_argbVersion != tex->_version) {
    const Picture& p = tex->GetPicture();
    tex->_argb.resize(static_cast<size_t>(p.width) * p.height);
    for (size_t k = 0; k < tex->_argb.size(); ++k) {
      const uint8_t* c = &p.rgba[k * 4];
      tex->_argb[k] = (uint32_t{c[3]} << 24) | (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
    }
    tex->_argbVersion = tex->_version;
  }
  BlitNearest(target, {tex->_argb.data(), tex->Width(), tex->Height()}, blit);
  ++_stats.blits;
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
