/*
 * Carries out sound events on a source the caller supplies. Each event type picks its clip, which
 * loads on first use, then hands it to the shared PlayClip.
 */
#include "audio/audio_event.h"

#include "engine/audio/audio_assets.h"
#include "engine/audio/audio_source.h"
#include "engine/random.h"

namespace Zuvo {

const std::shared_ptr<const engine::AudioClip>& AudioClipRef::Get() const {
  if (!_tried) {
    // Set before loading, so a failed load is not tried again and the clip stays null.
    _tried = true;
    if (!_path.empty()) _clip = engine::AudioAssets::LoadClip(_path);
  }
  return _clip;
}

void AudioEvent::PlayClip(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip) const {
  if (!source) return;
  source->SetPitch(pitch);
  source->SetVolume(volume);
  source->SetClip(std::move(clip));
  source->Play();
  source->SetOutputGroup(mixerGroup);
}

void AudioEventBasic::Play(engine::AudioSource* source) const { PlayClip(source, clip.Get()); }

void AudioEventRandom::Play(engine::AudioSource* source) const {
  if (clips.empty()) return;  // nothing to draw from
  // The draw needs a non-empty list, which the check above ensures.
  const int i = engine::Random::Looks().Range(static_cast<int>(clips.size()));
  PlayClip(source, clips[static_cast<size_t>(i)].Get());
}

}  // namespace Zuvo
