/*
 * Makes clips and hands out their samples. Plain and WAV samples are stored at once, OGG bytes
 * stay encoded until DecodedSamples turns them into PCM, and a deferred clip shares a
 * DeferredRender with the job queued for it. Readers go by state: _deferred first, then whether
 * _encoded is empty. Once queued, a render's stage and samples change under its mutex, and the
 * ready flag lets ReadySamples look without locking.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "engine/audio/audio_render_queue.h"
#include "engine/log.h"

namespace engine {

// A deferred clip's samples: rendered once, by the worker or by whoever waits first.
struct AudioClip::DeferredRender {
  // Normally runs left to right. A dropped job puts Queued back to Idle, and WaitForSamples can go
  // from Idle straight to Rendering. Nothing leaves Ready, so the samples stay put once published.
  enum class Stage { Idle, Queued, Rendering, Ready };
  std::mutex mutex;
  std::condition_variable finished;
  Stage stage = Stage::Idle;
  std::function<std::vector<int16_t>()> render;
  size_t sampleCount = 0;
  std::vector<int16_t> samples;
  std::atomic<bool> ready{false};

  // Called with the lock held and the render not begun; returns with it held and done.
  void Render(std::unique_lock<std::mutex>& lock) {
    // Set before the lock is let go, so that another caller of WaitForSamples sees Rendering and
    // waits instead of rendering a second time.
    stage = Stage::Rendering;
    auto fn = std::move(render);
    lock.unlock();
    std::vector<int16_t> out = fn ? fn() : std::vector<int16_t>{};
    out.resize(sampleCount);  // the length told at the start is the truth the clock runs on
    fn = nullptr;
    lock.lock();
    samples = std::move(out);
    stage = Stage::Ready;
    // Pairs with the acquire load in ReadySamples: a thread that sees true also sees the samples
    // stored above, so the flag must come after them.
    ready.store(true, std::memory_order_release);
    finished.notify_all();
  }

  static void Queue(const std::shared_ptr<DeferredRender>& self) {
    {
      std::lock_guard lock(self->mutex);
      if (self->stage != Stage::Idle) return;
      self->stage = Stage::Queued;
    }
    // Submitted after the clip's lock is released, so that lock is not held while taking the
    // queue's. The job's own reference keeps the render state alive even if the clip is gone by
    // then.
    AudioRenderQueue::Main().Submit([self](bool run) {
      std::unique_lock lock(self->mutex);
      if (self->stage != Stage::Queued) return;  // rendered meanwhile by a waiter
      if (run)
        self->Render(lock);
      else
        self->stage = Stage::Idle;
    });
  }
};

AudioClip::AudioClip(std::string name, std::vector<int16_t> stereo)
    : _name(std::move(name)), _samples(std::move(stereo)) {
  _samples.resize(_samples.size() & ~size_t{1});  // whole frames only
  _length = static_cast<double>(_samples.size() / AUDIO_CHANNELS) / AUDIO_SAMPLE_RATE;
}

AudioClip AudioClip::FromMono(std::string name, const std::vector<float>& mono) {
  std::vector<int16_t> stereo(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) {
    // Clamping would let NaN through, and rounding NaN to an integer gives no defined value.
    const float v = std::isfinite(mono[i]) ? std::clamp(mono[i], -1.0f, 1.0f) : 0.0f;
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 gives
    // 16384 after rounding.
    stereo[2 * i] = stereo[2 * i + 1] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return AudioClip(std::move(name), std::move(stereo));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, double lengthSeconds, double loopStartSeconds,
                                               std::function<std::vector<int16_t>()> render) {
  auto clip = std::make_shared<AudioClip>();
  clip->_name = std::move(name);
  clip->_length = std::isfinite(lengthSeconds) ? std::max(0.0, lengthSeconds) : 0.0;
  // Needs _length set first, because the start is checked against Frames().
  clip->SetLoopStart(loopStartSeconds);
  clip->_deferred = std::make_shared<DeferredRender>();
  clip->_deferred->render = std::move(render);
  clip->_deferred->sampleCount = static_cast<size_t>(clip->Frames()) * AUDIO_CHANNELS;
  // Last, since the worker may begin at once and reads render and sampleCount.
  DeferredRender::Queue(clip->_deferred);
  return clip;
}

void AudioClip::SetLoopStart(double seconds) {
  const double frame = std::isfinite(seconds) ? std::round(seconds * AUDIO_SAMPLE_RATE) : 0.0;
  // In a 2 second clip of 88200 frames, 1.5 gives frame 66150, while 2.0 gives 88200, which is not
  // below the end and becomes 0. VoicePool::Advance relies on the looped part being longer than
  // zero.
  _loopStartFrame = frame > 0 && frame < static_cast<double>(Frames()) ? static_cast<int64_t>(frame) : 0;
}

const std::vector<int16_t>* AudioClip::ReadySamples() const {
  if (_deferred) return _deferred->ready.load(std::memory_order_acquire) ? &_deferred->samples : nullptr;
  return _encoded.empty() ? &_samples : nullptr;
}

const std::vector<int16_t>& AudioClip::WaitForSamples() const {
  if (!_deferred) return _samples;
  std::unique_lock lock(_deferred->mutex);
  // A Queued render can be taken over: its job later finds the stage changed and returns. After
  // Render the wait below passes at once.
  if (_deferred->stage == DeferredRender::Stage::Idle || _deferred->stage == DeferredRender::Stage::Queued)
    _deferred->Render(lock);
  _deferred->finished.wait(lock, [this] { return _deferred->stage == DeferredRender::Stage::Ready; });
  return _deferred->samples;
}

void AudioClip::PrepareSamples() const {
  if (_deferred) DeferredRender::Queue(_deferred);
}

bool AudioClip::FromWav(const std::string& bytes, const std::string& name, AudioClip& out, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length))
    return error = std::string("unreadable WAV: ") + SDL_GetError(), false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, AUDIO_CHANNELS,
                        AUDIO_SAMPLE_RATE) < 0) {
    SDL_FreeWAV(buffer);
    return error = std::string("unsupported WAV format: ") + SDL_GetError(), false;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the input.
  std::vector<Uint8> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
    return error = std::string("cannot convert WAV: ") + SDL_GetError(), false;
  const int bytesOut = cvt.needed ? cvt.len_cvt : cvt.len;
  std::vector<int16_t> samples(static_cast<size_t>(bytesOut) / sizeof(int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
  out = AudioClip(name, std::move(samples));
  return true;
}

bool AudioClip::FromOgg(std::string bytes, const std::string& name, AudioClip& out, std::string& error) {
  double seconds = 0;
  if (!ProbeOggLength(bytes, seconds, error)) return false;
  AudioClip clip;
  clip._name = name;
  clip._length = seconds;
  clip._encoded = std::move(bytes);
  out = std::move(clip);
  return true;
}

const std::vector<int16_t>* AudioClip::DecodedSamples() const {
  if (_deferred) return nullptr;
  if (_encoded.empty()) return &_samples;
  if (_decodeFailed) return nullptr;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;  // no device yet: try again later
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(_encoded.data(), static_cast<int>(_encoded.size())), 1);
  if (!chunk || frequency != AUDIO_SAMPLE_RATE || format != AUDIO_S16SYS || channels != AUDIO_CHANNELS) {
    Log::Error("Audio: cannot decode {0}: {1}", _name, chunk ? "unexpected device format" : Mix_GetError());
    if (chunk) Mix_FreeChunk(chunk);
    // Remembered so that later calls do not decode and log again; a missing device above is not
    // remembered.
    _decodeFailed = true;
    return nullptr;
  }
  _samples.assign(reinterpret_cast<const int16_t*>(chunk->abuf),
                  reinterpret_cast<const int16_t*>(chunk->abuf) + chunk->alen / sizeof(int16_t));
  Mix_FreeChunk(chunk);
  // Emptying this marks the clip as decoded: from here IsEncoded is false and ReadySamples returns
  // _samples.
  _encoded.clear();
  _encoded.shrink_to_fit();
  return &_samples;
}

// Ogg pages: "OggS", version, flags, 64-bit granule position (little endian) at byte 6, ...,
// the segment count at byte 26 and the segment table, then the packet data.
namespace {
uint64_t ReadLe(const unsigned char* p, int n) {
  uint64_t v = 0;
  // Starts at the last, most significant byte: 44 AC 00 00 reads as 0xAC44, 44100.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
}  // namespace

bool ProbeOggLength(const std::string& bytes, double& seconds, std::string& error) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  if (n < 28 || std::memcmp(b, "OggS", 4) != 0) return error = "not an Ogg stream", false;
  // The first packet follows the 27 byte header and the segment table: with one segment it starts
  // at byte 28, and the stream needs 47 bytes so that the fields read below are in range.
  const size_t data = 27 + size_t{b[26]};
  if (n < data + 19) return error = "truncated Ogg stream", false;
  const unsigned char* packet = b + data;
  double rate = 0;
  uint64_t skip = 0;
  if (std::memcmp(packet, "\x01vorbis", 7) == 0) {
    rate = static_cast<double>(ReadLe(packet + 12, 4));
  } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
    rate = 48000;  // Opus granule positions always count 48 kHz samples
    skip = ReadLe(packet + 10, 2);
  } else {
    return error = "neither Vorbis nor Opus audio", false;
  }
  if (rate <= 0) return error = "bad sample rate in the Ogg header", false;
  // The last page that carries a granule position gives the total sample count.
  for (size_t i = n - 27;; --i) {
    if (b[i] == 'O' && std::memcmp(b + i, "OggS", 4) == 0) {
      const uint64_t granule = ReadLe(b + i + 6, 8);
      if (granule == ~uint64_t{0}) continue;
      // An Opus granule of 96312 with a skip of 312 leaves 96000 samples, 2.0 seconds. Comparing
      // first keeps the unsigned difference from wrapping.
      seconds = granule > skip ? static_cast<double>(granule - skip) / rate : 0.0;
      return true;
    }
    if (i == 0) break;
  }
  return error = "no Ogg page with a position", false;
}

}  // namespace engine
