#pragma once
// The game's sound system: the voices playing, the mixer, the master volume and the device.
// With a device, sound goes out through SDL_mixer; without one (headless runs, or a machine
// where no device opens) everything plays silently on the clock, so "is playing" holds for
// exactly a clip's length either way. Without a device the mix can instead be written to a
// WAV file in game time (RecordTo). The engine calls Init, Update (every frame, with the
// unscaled frame time) and Shutdown; before Init the system works in silent mode.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voices.h"

namespace engine {

class Audio {
 public:
  // `withDevice`: open a sound device (in the background); false: silent mode.
  static void Init(bool withDevice);
  // Completes a recording, stops every voice, closes the device, joins the render worker,
  // clears the mixer and the master volume.
  static void Shutdown();
  // Advances the voices and mixer transitions, writes the recording's frames for the time
  // that passed, then updates the device.
  static void Update(float unscaledDt);

  // From now until Shutdown, the mix is written to `file` as a WAV (16-bit, 44.1 kHz,
  // stereo), in game time. Only without a sound device; false with `error` when the file
  // cannot be written or a device is there.
  static bool RecordTo(const std::string& file, std::string& error);
  static bool IsRecording();

  // A device is open and sounds are heard.
  static bool HasDevice();
  // A device was asked for and is still opening.
  static bool IsOpening();

  static float MasterVolume();
  static void SetMasterVolume(float volume);  // clamped to [0, 1]
  static AudioMixer& Mixer();

  static VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  static void Stop(VoiceHandle voice);
  static void Configure(VoiceHandle voice, const VoiceSettings& settings);
  static bool IsPlaying(VoiceHandle voice);
  static double Position(VoiceHandle voice);
  static int PlayingCount();

  // Replaces the device with `output` (not owned; null for silent), for tests.
  static void SetOutputForTesting(IAudioOutput* output);
};

}  // namespace engine
