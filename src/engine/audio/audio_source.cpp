/*
 * Keeps the settings and the handle of the voice it last started, and passes changes on to Audio.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace engine {

AudioSource::~AudioSource() { Audio::Stop(_voice); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Reconfigure() {
  // Without a live voice the change just waits in _settings for the next Play.
  if (Audio::IsPlaying(_voice)) Audio::Configure(_voice, _settings);
}

void AudioSource::SetVolume(float volume) {
  _settings.volume = volume;
  Reconfigure();
}
void AudioSource::SetPitch(float pitch) {
  _settings.pitch = pitch;
  Reconfigure();
}
void AudioSource::SetLoop(bool loop) {
  _settings.loop = loop;
  Reconfigure();
}
void AudioSource::SetMute(bool mute) {
  _settings.mute = mute;
  Reconfigure();
}
void AudioSource::SetOutputGroup(std::string group) {
  _settings.group = std::move(group);
  Reconfigure();
}

void AudioSource::Play() {
  // The handle is about to be overwritten, and with it this source's only means of stopping the
  // old voice.
  Audio::Stop(_voice);
  _voice = Audio::Play(_clip, _settings);
}

void AudioSource::Stop() {
  Audio::Stop(_voice);
  _voice = {};
}

bool AudioSource::IsPlaying() const { return Audio::IsPlaying(_voice); }
double AudioSource::Time() const { return Audio::Position(_voice); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
