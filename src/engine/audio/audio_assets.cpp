#include "engine/audio/audio_assets.h"

#include <map>

#include "base/static_state.h"
#include "engine/audio/synth.h"
#include "engine/audio/tune_reader.h"
#include "engine/audio/tune_renderer.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resources.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
  return cache;
}

std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Reads the clip file for `path` with `extension`; null with the error logged.
std::shared_ptr<const AudioClip> Read(const std::string& path, const char* extension) {
  std::string file, bytes, error;
  if (!Paths::ResolveInside(Paths::ContentRoot(), path + extension, file)) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  const std::string ext = extension;
  if (ext == ".json") {
    std::optional<Json> json = Resources::LoadJson(path);
    if (!json) return nullptr;  // the loader named the file and the fault
    if (TuneReader::IsTune(*json)) {
      Tune tune;
      if (!TuneReader::FromJson(*json, file, tune, error)) {
        Log::Error("{0}", error);
        return nullptr;
      }
      *clip = TuneRenderer::RenderClip(tune, BaseName(path));
      return clip;
    }
    SynthSound sound;
    if (!Synth::FromJson(*json, file, sound, error)) {
      Log::Error("{0}", error);
      return nullptr;
    }
    *clip = Synth::Render(sound, BaseName(path));
    return clip;
  }
  if (!ReadWholeFile(file, bytes)) {
    Log::Error("Cannot read {0}.", file);
    return nullptr;
  }
  const bool ok = ext == ".wav" ? AudioClip::FromWav(bytes, BaseName(path), *clip, error)
                                : AudioClip::FromOgg(std::move(bytes), BaseName(path), *clip, error);
  if (!ok) {
    Log::Error("{0}: {1}", file, error);
    return nullptr;
  }
  return clip;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioAssets::LoadClip(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string resolved;
  if (!Paths::ResolveInside(Paths::ContentRoot(), path, resolved)) return nullptr;  // refused, and said so
  for (const char* ext : {".wav", ".ogg", ".json"}) {
    if (!Resources::Exists(path, ext)) continue;
    auto clip = Read(path, ext);
    if (clip) cache[path] = clip;
    return clip;
  }
  Log::Error("No audio clip \"{0}\" (looked for .wav, .ogg and .json).", path);
  return nullptr;
}

void AudioAssets::ReleaseUnused() {
  std::erase_if(Cache(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

void AudioAssets::Reset() { Cache().clear(); }

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kAudioAssetsState{"AudioAssets", base::StaticState::ASSETS,
                                                               [] { engine::AudioAssets::Reset(); }};
