#include "engine/render/texture.h"

#include <atomic>
#include <map>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/render/render_device.h"
#include "engine/resources.h"

namespace engine {

uint64_t Texture::NewVersion() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Texture::Texture(Picture picture, FilterMode filter) : _picture(std::move(picture)), _filter(filter) {}

Texture::~Texture() { RenderDevice::ForgetTexture(*this); }

void Texture::SetPicture(Picture picture) {
  _picture = std::move(picture);
  _version = NewVersion();
}

void Texture::SetFilter(FilterMode filter) {
  if (_filter == filter) return;
  _filter = filter;
  _version = NewVersion();
}

namespace {
std::map<std::string, TexturePtr>& Cache() {
  static std::map<std::string, TexturePtr> cache;
  return cache;
}
}  // namespace

TexturePtr TextureCache::Load(const std::string& path, FilterMode filter) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto picture = Resources::LoadPicture(path);
  if (!picture) {
    Log::Error("Missing picture \"{0}\".", path);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(*picture, filter);
  texture->_path = path;
  cache.emplace(path, texture);
  return texture;
}

void TextureCache::ReleaseUnused() {
  std::erase_if(Cache(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

size_t TextureCache::Count() { return Cache().size(); }
void TextureCache::Reset() { Cache().clear(); }

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kTextureCacheState{"TextureCache", base::StaticState::ASSETS,
                                                                [] { engine::TextureCache::Reset(); }};
