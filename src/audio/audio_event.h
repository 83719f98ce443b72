#pragma once
// A sound effect as data: which clip (or which of several clips) to play, at what pitch and
// volume, and through which mixer group. Sources are reused, so playing an event sets every one
// of those on the source each time. Clips are named by path and read the first time they play.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Zuvo {

// A clip given at once, or by path and read on first use (a missing file is logged once).
class AudioClipRef {
 public:
  AudioClipRef() = default;
  explicit AudioClipRef(std::shared_ptr<const engine::AudioClip> clip) : _clip(std::move(clip)), _tried(true) {}
  explicit AudioClipRef(std::string path) : _path(std::move(path)) {}
  const std::shared_ptr<const engine::AudioClip>& Get() const;
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
  mutable std::shared_ptr<const engine::AudioClip> _clip;
  mutable bool _tried = false;
};

class AudioEvent {
 public:
  virtual ~AudioEvent() = default;
  // Sets the source's pitch, volume and clip, starts it and routes it to `mixerGroup`. Without
  // a source, or with no clip to play, nothing.
  virtual void Play(engine::AudioSource* source) const = 0;

  float pitch = 1;
  float volume = 1;
  std::string mixerGroup;

 protected:
  void PlayClip(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip) const;
};

class AudioEventBasic : public AudioEvent {
 public:
  void Play(engine::AudioSource* source) const override;
  AudioClipRef clip;
};

// One of `clips`, chosen uniformly on the looks stream (a sound never changes a game).
class AudioEventRandom : public AudioEvent {
 public:
  void Play(engine::AudioSource* source) const override;
  std::vector<AudioClipRef> clips;
};

}  // namespace Zuvo
