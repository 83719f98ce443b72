#pragma once
// Where voices are heard: one output channel per voice slot. The game's mixer implements it
// (played by the SDL_mixer device, or written to a file); silent mode has none, and tests plug
// in their own.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Plays `clip` on `channel` from `offset` seconds into it at `pitch`, replacing whatever the
  // channel played; `loopForever` plays it to its end, then repeats it from its loop start with
  // no gap. False when the clip has no samples (a deferred clip has them later: it plays, silent
  // until they are there).
  // The output keeps the clip alive for as long as the channel may read it.
  virtual bool Start(int channel, std::shared_ptr<const AudioClip> clip, double offset, float pitch,
                     bool loopForever) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;  // 0 to 1
  virtual bool IsChannelPlaying(int channel) const = 0;
};

}  // namespace engine
