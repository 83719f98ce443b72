#pragma once
// One music channel: a looping source and the fader that sets its volume. Playing starts the
// clip at full volume at once; a fade-out lowers it to silence and then the source stops.
#include <memory>

#include "audio/cross_fader.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Zuvo {

class MusicChannel {
 public:
  // `source` belongs to the caller's node and outlives the channel's use of it.
  explicit MusicChannel(engine::AudioSource* source);

  void Play(std::shared_ptr<const engine::AudioClip> clip);
  // 0 (or less) silences at once.
  void FadeOut(float fadeTime);
  void Update(float dt);
  bool IsFadingOut() const { return _fader.IsFading(); }
  engine::AudioSource* GetSource() const { return _source; }
  const CrossFader& Fader() const { return _fader; }

 private:
  engine::AudioSource* _source;
  CrossFader _fader;  // channel 1 is full volume, channel 2 silence
};

// The clip waiting for a channel to fall silent. The last clip asked for is the one that starts.
struct MusicScheduler {
  std::shared_ptr<const engine::AudioClip> nextClip;
  MusicChannel* channel = nullptr;

  void Update();
};

}  // namespace Zuvo
