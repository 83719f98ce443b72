#include "engine/ui/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <tuple>

#include "base/static_state.h"
#include "engine/log.h"

namespace engine::ui {

bool operator<(const TextKey& a, const TextKey& b) {
  return std::tie(a.pixelSize, a.wrapWidth, a.style, a.align, a.text, a.font) <
         std::tie(b.pixelSize, b.wrapWidth, b.style, b.align, b.text, b.font);
}

namespace {
struct CacheState {
  std::map<TextKey, TexturePtr> entries;
  uint64_t renders = 0;
};
CacheState& S() {
  static CacheState s;
  return s;
}

TexturePtr Render(const TextKey& key) {
  TTF_Font* font = Fonts::Get(key.font, key.pixelSize, key.style);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, key.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(key.wrapWidth));
  if (!raw) {
    Log::Error("Cannot render the text \"{0}\": {1}", key.text, TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return nullptr;
  Picture p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < p.height; ++y)
    std::memcpy(&p.rgba[static_cast<size_t>(y) * p.width * 4],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(p.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  ++S().renders;
  return std::make_shared<Texture>(std::move(p), FilterMode::Linear);
}
}  // namespace

TexturePtr TextCache::Get(const TextKey& key) {
  if (key.text.empty()) return nullptr;
  CacheState& s = S();
  if (auto it = s.entries.find(key); it != s.entries.end()) return it->second;
  TexturePtr t = Render(key);
  if (!t) return nullptr;
  if (s.entries.size() >= SOFT_LIMIT)
    std::erase_if(s.entries, [](const auto& kv) { return kv.second.use_count() == 1; });
  s.entries.emplace(key, t);
  return t;
}

size_t TextCache::Count() { return S().entries.size(); }
uint64_t TextCache::RenderCount() { return S().renders; }
void TextCache::Reset() { S() = CacheState{}; }

}  // namespace engine::ui

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kTextCacheState{"TextCache", base::StaticState::ASSETS,
                                                             [] { engine::ui::TextCache::Reset(); }};
