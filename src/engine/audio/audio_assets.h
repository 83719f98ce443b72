#pragma once
// Audio clips by resource path ("Audio/Sfx/click"): "<path>.wav", "<path>.ogg", or
// "<path>.json", a sound or a tune for the built-in synthesizer. A sound renders as it loads;
// a tune takes longer, so it comes back as a deferred clip that the render worker fills in.
// Cached, so a sound played often is read once. A missing or bad file gives one logged error
// naming it and a null clip.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioAssets {
 public:
  static std::shared_ptr<const AudioClip> LoadClip(const std::string& path);
  static void ReleaseUnused();
  static void Reset();
};

}  // namespace engine
