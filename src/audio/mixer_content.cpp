#include "audio/mixer_content.h"

#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace Zuvo {

bool LoadMixerContent(const std::string& path) {
  std::optional<engine::Json> json = engine::Resources::LoadJson(path);
  if (!json) return false;
  engine::AudioMixer read;
  std::string error;
  if (!engine::AudioMixer::FromJson(*json, path, read, error)) {
    engine::Log::Error("{0}", error);
    return false;
  }
  engine::Audio::Mixer().Merge(read);
  return true;
}

}  // namespace Zuvo
