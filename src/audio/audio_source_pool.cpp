#include "audio/audio_source_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/node.h"

namespace Zuvo {

engine::AudioSource* AudioSourcePool::GetUnusedSource() {
  engine::AudioSource* source = nullptr;
  if (!_availableSources.empty()) {
    source = _availableSources.back();
    _availableSources.pop_back();
  } else {
    source = GetNode()->AddComponent<engine::AudioSource>();
    source->playOnEnable = false;
  }
  _usedSources.push_back(source);
  return source;
}

void AudioSourcePool::Recycle() {
  for (size_t i = _usedSources.size(); i-- > 0;) {
    if (_usedSources[i]->IsPlaying()) continue;
    _availableSources.push_back(_usedSources[i]);
    _usedSources.erase(_usedSources.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Zuvo
