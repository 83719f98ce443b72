#pragma once
// Writes what the mixer plays to a WAV file (16-bit PCM, 44.1 kHz, stereo) in game time: each
// Advance(dt) mixes exactly the frames the game's clock has reached, counted from a running
// total so that rounding never drifts, and streams them to disk. Before mixing it waits for
// every deferred clip it must play, so the file is the same however fast the render worker
// was. The header's sizes are written when the recording finishes.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/software_mixer.h"

namespace engine {

class WavRecorder {
 public:
  WavRecorder() = default;
  ~WavRecorder();
  WavRecorder(const WavRecorder&) = delete;
  WavRecorder& operator=(const WavRecorder&) = delete;

  // Creates (or empties) `path`; false with `error` when it cannot be written.
  bool Open(const std::string& path, std::string& error);
  // The mixer whose output is written; the voices play on it.
  SoftwareMixer& Mixer() { return _mixer; }
  // Mixes and writes the frames between the clock's time and `dt` seconds later.
  void Advance(float dt);
  // Completes the header and closes the file; false when something could not be written.
  bool Finish();

  bool IsOpen() const { return _file != nullptr; }
  const std::string& Path() const { return _path; }
  int64_t FramesWritten() const { return _frames; }

  // The 44-byte RIFF header of a file holding `frames` frames.
  static std::string Header(int64_t frames);

 private:
  struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  SoftwareMixer _mixer;
  std::unique_ptr<std::FILE, CloseFile> _file;
  std::string _path;
  double _seconds = 0;  // game time recorded so far
  int64_t _frames = 0;
  bool _writeFailed = false;
  std::vector<int16_t> _block;
  std::vector<unsigned char> _bytes;
};

}  // namespace engine
