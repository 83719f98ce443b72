#pragma once
// A sound: PCM samples in the game's one mixing format (signed 16-bit, stereo, 44.1 kHz,
// interleaved), its true length and where a loop of it starts again. Clips come from WAV
// files (read through SDL), OGG files (their length is read from the stream itself; the
// samples are decoded by SDL_mixer when a sound device first plays them), the built-in
// synthesizer, or a render that takes a while (a whole tune): a deferred clip knows its length
// at once and gets its samples later from the audio render worker.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

constexpr int AUDIO_SAMPLE_RATE = 44100;
constexpr int AUDIO_CHANNELS = 2;

class AudioClip {
 public:
  AudioClip() = default;
  // Interleaved stereo samples at AUDIO_SAMPLE_RATE.
  AudioClip(std::string name, std::vector<int16_t> stereo);
  // Mono samples in [-1, 1] at AUDIO_SAMPLE_RATE (clamped), copied to both channels.
  static AudioClip FromMono(std::string name, const std::vector<float>& mono);

  // A RIFF WAVE file in any format SDL reads, converted to the mixing format.
  static bool FromWav(const std::string& bytes, const std::string& name, AudioClip& out, std::string& error);
  // An Ogg Vorbis or Ogg Opus file: its length now, its samples on first playback (DecodedSamples).
  static bool FromOgg(std::string bytes, const std::string& name, AudioClip& out, std::string& error);
  // A clip of `lengthSeconds` whose interleaved stereo samples `render` makes on the audio
  // render worker, queued at once. Samples it returns past the length are cut, missing ones
  // are silence.
  static std::shared_ptr<AudioClip> Deferred(std::string name, double lengthSeconds, double loopStartSeconds,
                                             std::function<std::vector<int16_t>()> render);

  const std::string& Name() const { return _name; }
  // Seconds of sound at normal pitch.
  double Length() const { return _length; }
  int64_t Frames() const { return static_cast<int64_t>(_length * AUDIO_SAMPLE_RATE + 0.5); }
  // Where a looping voice starts again once it has played the clip through (0: the start).
  double LoopStart() const { return static_cast<double>(_loopStartFrame) / AUDIO_SAMPLE_RATE; }
  int64_t LoopStartFrame() const { return _loopStartFrame; }
  // Rounded to a frame; anything outside the clip is the start.
  void SetLoopStart(double seconds);

  // The samples; for an OGG clip they are decoded here the first time, which needs the sound
  // device open (SDL_mixer decodes to its device format). Null when they cannot be had.
  // Null for a deferred clip.
  const std::vector<int16_t>* DecodedSamples() const;
  bool IsEncoded() const { return !_encoded.empty(); }

  bool IsDeferred() const { return _deferred != nullptr; }
  // The samples if they are there now, without waiting: what the audio thread reads. A clip
  // that is not deferred has them (OGG ones once decoded).
  const std::vector<int16_t>* ReadySamples() const;
  // The samples, waiting for the worker if it is rendering them, or rendering them here if it
  // has not begun (a file written from the mix must not depend on how fast the worker was).
  const std::vector<int16_t>& WaitForSamples() const;
  // Queues a deferred clip's render unless it is done or under way (it is queued when made;
  // a queue shut down before reaching it leaves it to be asked for again). Main thread.
  void PrepareSamples() const;

 private:
  struct DeferredRender;
  std::string _name;
  double _length = 0;
  int64_t _loopStartFrame = 0;
  std::shared_ptr<DeferredRender> _deferred;
  mutable std::vector<int16_t> _samples;
  mutable std::string _encoded;  // OGG bytes until decoded
  mutable bool _decodeFailed = false;
};

// Reads the length in seconds of an Ogg Vorbis or Ogg Opus stream from its headers and its
// last page, without decoding it. False with `error` when the bytes are no such stream.
bool ProbeOggLength(const std::string& bytes, double& seconds, std::string& error);

}  // namespace engine
