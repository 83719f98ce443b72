#pragma once
// The game's own mixer: one channel per voice slot, each playing a clip from a fractional
// position (a pitch other than 1 reads between frames, by linear interpolation), looping back
// to the clip's loop start if asked, at a volume. Mix sums the channels and clamps to 16 bits.
// The sound device's callback and the file recorder both pull from it, so what is heard and
// what is written come from the same code. A deferred clip whose samples are not ready yet
// plays as silence but moves on, so it joins in where it has got to.
//
// Start, Stop and the rest come from the main thread, Mix from the audio thread; a mutex held
// briefly keeps them apart, and Mix allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_voices.h"

namespace engine {

class SoftwareMixer : public IAudioOutput {
 public:
  bool Start(int channel, std::shared_ptr<const AudioClip> clip, double offset, float pitch, bool loopForever) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsChannelPlaying(int channel) const override;

  // Writes `frames` interleaved stereo frames: every playing channel summed, then clamped.
  void Mix(int16_t* out, int frames);
  // Waits until every deferred clip a channel plays has its samples (main thread).
  void WaitForSamples();
  // Stops every channel and lets go of the clips.
  void Clear();

 private:
  struct Channel {
    std::shared_ptr<const AudioClip> clip;
    const std::vector<int16_t>* samples = nullptr;  // null while a deferred clip renders
    double position = 0;                            // frames into the clip
    double step = 1;                                // the pitch
    int64_t frames = 0;
    int64_t loopStart = 0;
    float volume = 1;  // kept from one clip to the next, as the voices set it before a start
    float gain = 1;    // what is heard: glides to `volume` over a few milliseconds, without a click
    bool loop = false;
    bool playing = false;
  };
  mutable std::mutex _mutex;
  std::array<Channel, MAX_VOICES> _channels;

  static void MixChannel(Channel& c, float* sum, int frames);
};

}  // namespace engine
