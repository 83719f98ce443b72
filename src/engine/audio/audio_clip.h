#pragma once
// A sound: PCM samples in the game's one mixing format (signed 16-bit, stereo, 44.1 kHz,
// interleaved) and its true length. Clips come from WAV files (read through SDL), OGG files
// (their length is read from the stream itself; the samples are decoded by SDL_mixer when a
// sound device first plays them), or the built-in synthesizer.
#include <cstdint>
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

  const std::string& Name() const { return _name; }
  // Seconds of sound at normal pitch.
  double Length() const { return _length; }
  int64_t Frames() const { return static_cast<int64_t>(_length * AUDIO_SAMPLE_RATE + 0.5); }

  // The samples; for an OGG clip they are decoded here the first time, which needs the sound
  // device open (SDL_mixer decodes to its device format). Null when they cannot be had.
  const std::vector<int16_t>* DecodedSamples() const;
  bool IsEncoded() const { return !_encoded.empty(); }

 private:
  std::string _name;
  double _length = 0;
  mutable std::vector<int16_t> _samples;
  mutable std::string _encoded;  // OGG bytes until decoded
  mutable bool _decodeFailed = false;
};

// Reads the length in seconds of an Ogg Vorbis or Ogg Opus stream from its headers and its
// last page, without decoding it. False with `error` when the bytes are no such stream.
bool ProbeOggLength(const std::string& bytes, double& seconds, std::string& error);

}  // namespace engine
