#include "audio/music_channel.h"

#include <utility>

#include "engine/audio/audio_source.h"

namespace Zuvo {

MusicChannel::MusicChannel(engine::AudioSource* source) : _source(source) {}

void MusicChannel::Play(std::shared_ptr<const engine::AudioClip> clip) {
  _fader.FadeToChannel1(0);
  _source->SetVolume(_fader.Channel1());
  _source->SetClip(std::move(clip));
  _source->Play();
}

void MusicChannel::FadeOut(float fadeTime) {
  _fader.FadeToChannel2(fadeTime);
  // A cut is heard at once, not at the next update.
  if (_fader.IsFullChannel2()) _source->SetVolume(0);
}

void MusicChannel::Update(float dt) {
  _fader.Update(dt);
  _source->SetVolume(_fader.Channel1());
  if (_source->IsPlaying() && _fader.Channel1() == 0) _source->Stop();
}

void MusicScheduler::Update() {
  if (!nextClip || !channel || channel->GetSource()->IsPlaying()) return;
  channel->Play(std::move(nextClip));
  nextClip = nullptr;
}

}  // namespace Zuvo
