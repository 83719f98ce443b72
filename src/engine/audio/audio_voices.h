#pragma once
// The voices that are playing, kept on the game's clock: a voice plays for exactly its clip's
// length divided by its pitch (or until stopped when it loops: through once, then round from
// the clip's loop start), whether or not a device is
// there to hear it, so that "is playing" means the same headless and with sound. At most
// MAX_VOICES play at once; one more steals the voice that started first.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"

namespace engine {

constexpr int MAX_VOICES = 32;

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;  // playback speed; kept within [1/16, 16]
  bool loop = false;
  bool mute = false;  // a muted voice goes on silently
  std::string group;  // mixer group; empty: the master volume only
};

struct VoiceHandle {
  int slot = -1;
  uint64_t serial = 0;
};

class VoicePool {
 public:
  // Starts `clip`; a missing or empty clip plays nothing (an invalid handle).
  VoiceHandle Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, const IAudioOutput* output);
  void Stop(VoiceHandle voice);
  void Configure(VoiceHandle voice, const VoiceSettings& settings);
  bool IsPlaying(VoiceHandle voice) const;
  // Seconds into the clip; 0 once the voice has ended.
  double Position(VoiceHandle voice) const;
  int PlayingCount() const;

  void Advance(float unscaledDt);
  // Brings the output in line with the voices: starts, stops, restarts and volumes.
  void Sync(IAudioOutput* output, const AudioMixer& mixer, float master);
  // Forgets every voice (the output, if any, is closed by its owner).
  void Clear();

 private:
  struct Voice {
    uint64_t serial = 0;
    uint64_t order = 0;  // start order, for stealing the oldest
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0;
    bool playing = false;
    // Output side.
    bool outStarted = false;
    bool outLoops = false;
    bool restart = false;
    bool halt = false;
    float outVolume = -1;
  };
  std::array<Voice, MAX_VOICES> _voices;
  uint64_t _nextSerial = 1;
  uint64_t _nextOrder = 1;

  Voice* Find(VoiceHandle voice);
  const Voice* Find(VoiceHandle voice) const;
};

}  // namespace engine
