#include "engine/audio/wav_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/log.h"

namespace engine {

namespace {
constexpr int BYTES_PER_FRAME = AUDIO_CHANNELS * 2;
constexpr int BLOCK_FRAMES = 4096;
// A RIFF file counts its size in 32 bits: about 6.7 hours of sound.
constexpr int64_t MAX_FRAMES = (int64_t{0xffffffff} - 36) / BYTES_PER_FRAME;

void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
}  // namespace

WavRecorder::~WavRecorder() { Finish(); }

std::string WavRecorder::Header(int64_t frames) {
  const auto data = static_cast<uint32_t>(std::clamp<int64_t>(frames, 0, MAX_FRAMES) * BYTES_PER_FRAME);
  std::string h = "RIFF";
  PutLe(h, 36 + data, 4);
  h += "WAVEfmt ";
  PutLe(h, 16, 4);  // the size of the format chunk
  PutLe(h, 1, 2);   // PCM
  PutLe(h, AUDIO_CHANNELS, 2);
  PutLe(h, AUDIO_SAMPLE_RATE, 4);
  PutLe(h, AUDIO_SAMPLE_RATE * BYTES_PER_FRAME, 4);  // bytes per second
  PutLe(h, BYTES_PER_FRAME, 2);
  PutLe(h, 16, 2);  // bits per sample
  h += "data";
  PutLe(h, data, 4);
  return h;
}

bool WavRecorder::Open(const std::string& path, std::string& error) {
  Finish();
  _file.reset(std::fopen(path.c_str(), "wb"));
  if (!_file) {
    error = std::strerror(errno);
    return false;
  }
  _path = path;
  _seconds = 0;
  _frames = 0;
  _writeFailed = false;
  const std::string header = Header(0);  // sizes filled in by Finish
  if (std::fwrite(header.data(), 1, header.size(), _file.get()) != header.size()) {
    error = std::strerror(errno);
    _file.reset();
    return false;
  }
  return true;
}

void WavRecorder::Advance(float dt) {
  if (!_file || !(dt > 0) || !std::isfinite(dt)) return;
  _seconds += dt;
  const int64_t due = std::min(static_cast<int64_t>(std::llround(_seconds * AUDIO_SAMPLE_RATE)), MAX_FRAMES);
  if (due <= _frames) return;
  _mixer.WaitForSamples();
  _block.resize(static_cast<size_t>(BLOCK_FRAMES) * AUDIO_CHANNELS);
  _bytes.resize(static_cast<size_t>(BLOCK_FRAMES) * BYTES_PER_FRAME);
  while (_frames < due) {
    const int n = static_cast<int>(std::min<int64_t>(BLOCK_FRAMES, due - _frames));
    _mixer.Mix(_block.data(), n);
    for (int i = 0; i < n * AUDIO_CHANNELS; ++i) {  // little-endian on every machine
      const auto v = static_cast<uint16_t>(_block[static_cast<size_t>(i)]);
      _bytes[static_cast<size_t>(2 * i)] = static_cast<unsigned char>(v & 0xff);
      _bytes[static_cast<size_t>(2 * i + 1)] = static_cast<unsigned char>(v >> 8);
    }
    const size_t size = static_cast<size_t>(n) * BYTES_PER_FRAME;
    if (std::fwrite(_bytes.data(), 1, size, _file.get()) != size && !_writeFailed) {
      _writeFailed = true;
      Log::Error("Audio: cannot write {0} ({1}); the recording is cut short.", _path, std::strerror(errno));
    }
    if (_writeFailed) return;
    _frames += n;
  }
}

bool WavRecorder::Finish() {
  if (!_file) return true;
  const std::string header = Header(_frames);
  // Written even after a failed write, so that what did reach the disk can be played.
  const bool headerWritten = std::fseek(_file.get(), 0, SEEK_SET) == 0 &&
                             std::fwrite(header.data(), 1, header.size(), _file.get()) == header.size();
  const bool ok = headerWritten && !_writeFailed;
  const bool closed = std::fclose(_file.release()) == 0;
  _mixer.Clear();
  if (!ok || !closed) Log::Error("Audio: cannot complete {0}.", _path);
  return ok && closed;
}

}  // namespace engine
