#pragma once
// A sound player on a node: a clip and how to play it. Changes to volume, pitch, loop, mute
// and group apply at once, also to a sound already playing. Disabling or destroying the
// source stops its sound.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voices.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // A new clip stops the sound of the old one.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  float Volume() const { return _settings.volume; }
  void SetVolume(float volume);
  float Pitch() const { return _settings.pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _settings.loop; }
  void SetLoop(bool loop);
  bool Mute() const { return _settings.mute; }
  void SetMute(bool mute);
  // The mixer group the sound goes through; empty for none.
  const std::string& OutputGroup() const { return _settings.group; }
  void SetOutputGroup(std::string group);

  // Plays the clip from its start (restarting it if it plays). Without a clip, nothing.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip.
  double Time() const;

  // Plays when the component is enabled.
  bool playOnEnable = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const AudioClip> _clip;
  VoiceSettings _settings;
  VoiceHandle _voice;

  void Reconfigure();
};

}  // namespace engine
