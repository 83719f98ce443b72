#include "engine/resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/pixel_art.h"
#include "engine/scene.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const Picture>>& PictureCache() {
  static std::map<std::string, std::shared_ptr<const Picture>> cache;
  return cache;
}

bool Resolve(const std::string& path, const char* extension, std::string& file) {
  return Paths::ResolveInside(Paths::ContentRoot(), path + extension, file);
}

bool EndsWith(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
}  // namespace

std::optional<Json> Resources::LoadJson(const std::string& path) {
  std::string file;
  if (!Resolve(path, ".json", file)) return std::nullopt;
  std::string text, why;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  if (!ReadWholeFile(file, text, &why)) {
    Log::Error("Cannot read {0}: {1}.", file, why);
    return std::nullopt;
  }
  return ParseJson(text, file);
}

std::optional<Json> Resources::ParseJson(const std::string& text, const std::string& file) {
  // Every failure of the parser, a syntax error as well as a number too large for a double
  // (1e400), is the file's fault and is reported the same way.
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    Log::Error("{0}: malformed JSON: {1}", file, e.what());
    return std::nullopt;
  }
}

void Resources::LoadJsonAsync(const std::string& path, std::function<void(std::optional<Json>)> done) {
  World::PostNextFrame([path, done = std::move(done)] { done(LoadJson(path)); });
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  std::string file, text;
  if (!Resolve(path, ".txt", file)) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::string why;
  if (!ReadWholeFile(file, text, &why)) {
    Log::Error("Cannot read {0}: {1}.", file, why);
    return std::nullopt;
  }
  return text;
}

bool Resources::Exists(const std::string& path, const char* extension) {
  std::string file;
  std::error_code ec;
  return Resolve(path, extension, file) && std::filesystem::is_regular_file(file, ec);
}

std::shared_ptr<const Picture> Resources::LoadPicture(const std::string& path) {
  auto& cache = PictureCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  for (const char* ext : {".png", ".pxl"}) {
    if (!Exists(path, ext)) continue;
    std::string file, error;
    Resolve(path, ext, file);
    auto picture = std::make_shared<Picture>();
    if (!LoadPictureFile(file, *picture, error)) {
      Log::Error("{0}", error);
      return nullptr;
    }
    cache[path] = picture;
    return picture;
  }
  return nullptr;
}

std::shared_ptr<const Picture> Resources::LoadDesignPicture(const std::string& path) {
  if (!Exists(path, ".pxl")) return LoadPicture(path);
  auto& cache = PictureCache();
  const std::string key = "design:" + path;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string file, bytes, error;
  Resolve(path, ".pxl", file);
  PixelArt art;
  if (!ReadWholeFile(file, bytes) || !ParsePixelArt(bytes, file, art, error)) {
    Log::Error("{0}", error.empty() ? file + ": cannot read the file" : error);
    return nullptr;
  }
  auto picture = std::make_shared<Picture>(art.DesignPicture());
  cache[key] = picture;
  return picture;
}

void Resources::ReleaseUnused() {
  std::erase_if(PictureCache(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

void Resources::Reset() { PictureCache().clear(); }

bool DecodePng(const std::string& bytes, Picture& out, std::string& error) {
  // The size stands in the header (signature, IHDR length and type, then width and height, big
  // endian): a small file claiming a huge picture is refused before anything is allocated.
  constexpr uint32_t kLargestSide = 8192;
  if (bytes.size() >= 24 && bytes.compare(12, 4, "IHDR") == 0) {
    auto be32 = [&bytes](size_t at) {
      uint32_t v = 0;
      for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
      return v;
    };
    if (be32(16) > kLargestSide || be32(20) > kLargestSide)
      return error = Log::Format("a {0}x{1} picture is larger than {2}x{2}", be32(16), be32(20), kLargestSide), false;
  }
  // Every chunk up to the end marker must lie inside the file, and the marker must be there: a
  // file that runs out first keeps the decoder asking for data that never comes, for many seconds.
  if (bytes.size() >= 8 && bytes.compare(1, 3, "PNG") == 0) {
    bool ended = false;
    for (size_t at = 8; at + 8 <= bytes.size();) {
      uint32_t length = 0;
      for (size_t i = 0; i < 4; ++i) length = (length << 8) | static_cast<uint8_t>(bytes[at + i]);
      const std::string type = bytes.substr(at + 4, 4);
      if (length > bytes.size() - at - 8 || bytes.size() - at - 8 - length < 4)
        return error = Log::Format("a truncated PNG: its {0} chunk claims {1} bytes, {2} are left", type, length,
                                   bytes.size() - at - 8),
               false;
      if (type == "IEND") {
        ended = true;
        break;
      }
      at += 12 + static_cast<size_t>(length);
    }
    if (!ended) return error = "a truncated PNG: it stops before its end chunk", false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return error = SDL_GetError(), false;
  if (!IMG_isPNG(rw)) {
    SDL_RWclose(rw);
    return error = "not a PNG file", false;
  }
  SDL_Surface* raw = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (!raw) return error = std::string("unreadable PNG: ") + IMG_GetError(), false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
  SDL_FreeSurface(raw);
  if (!rgba) return error = SDL_GetError(), false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool LoadPictureFile(const std::string& file, Picture& out, std::string& error) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes)) return error = file + ": cannot read the file", false;
  if (EndsWith(file, ".pxl")) {
    PixelArt art;
    if (!ParsePixelArt(bytes, file, art, error)) return false;
    out = std::move(art.colors);
    return true;
  }
  if (!DecodePng(bytes, out, error)) return error = file + ": " + error, false;
  return true;
}

bool SavePng(const Picture& picture, const std::string& file, std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                      picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return error = SDL_GetError(), false;
  const int rc = IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) return error = file + ": " + IMG_GetError(), false;
  return true;
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kResourcesState{"Resources", base::StaticState::ASSETS,
                                                             [] { engine::Resources::Reset(); }};
