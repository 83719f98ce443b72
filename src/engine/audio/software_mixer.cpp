/*
 * Sums the playing channels in float, chunk by chunk, and turns the result into 16-bit output.
 * Start prepares a channel without the lock and swaps it in under the mutex; Mix then has
 * MixChannel add each playing channel and move its position on. MixChannel takes no lock itself
 * and counts on Mix holding it. A deferred clip starts with null samples, which MixChannel asks
 * for again on each chunk until they are there.
 */
#include "engine/audio/software_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int MIX_CHUNK_FRAMES = 256;    // summed on the stack, so the audio thread allocates nothing
constexpr float GAIN_STEP = 1.0f / 256;  // per frame: silence to full in 256 frames

bool ValidChannel(int channel) { return channel >= 0 && channel < MAX_VOICES; }
}  // namespace

bool SoftwareMixer::Start(int channel, std::shared_ptr<const AudioClip> clip, double offset, float pitch,
                          bool loopForever) {
  if (!ValidChannel(channel)) return false;
  // The channel falls silent even when the checks below refuse the new clip. Stop locks the mutex
  // itself, so it must run before the lock further down: std::mutex is not recursive.
  Stop(channel);
  if (!clip || clip->Frames() <= 0 || !std::isfinite(offset) || !(pitch > 0) || !std::isfinite(pitch)) return false;
  Channel c;
  if (clip->IsDeferred()) {
    clip->PrepareSamples();  // silent until the worker is done; Mix picks the samples up then
  } else {
    c.samples = clip->DecodedSamples();
    if (!c.samples || c.samples->size() < AUDIO_CHANNELS) return false;
  }
  c.frames = clip->Frames();
  c.loopStart = clip->LoopStartFrame();
  c.loop = loopForever;
  c.step = pitch;
  c.position = std::max(0.0, offset) * AUDIO_SAMPLE_RATE;
  if (c.position >= static_cast<double>(c.frames)) {
    if (!c.loop) return false;
    // With 1000 frames and a loop start of 400, position 1700 becomes 400 + fmod(700, 600) = 500,
    // where looping would have got to. The divisor is the loop's length, so it must not be zero.
    c.position = static_cast<double>(c.loopStart) +
                 std::fmod(c.position - static_cast<double>(c.frames), static_cast<double>(c.frames - c.loopStart));
  }
  c.playing = true;
  c.clip = std::move(clip);
  std::lock_guard lock(_mutex);
  c.volume = c.gain = _channels[static_cast<size_t>(channel)].volume;  // a new sound starts at its volume
  // `c` now holds the slot's former contents and, declared before the lock, is destroyed after its
  // release.
  std::swap(_channels[static_cast<size_t>(channel)], c);
  return true;
}

void SoftwareMixer::Stop(int channel) {
  if (!ValidChannel(channel)) return;
  std::shared_ptr<const AudioClip> old;  // made before the lock, so the clip is freed after it
  std::lock_guard lock(_mutex);
  Channel& c = _channels[static_cast<size_t>(channel)];
  c.playing = false;
  c.samples = nullptr;
  old.swap(c.clip);
}

void SoftwareMixer::SetVolume(int channel, float volume) {
  if (!ValidChannel(channel)) return;
  std::lock_guard lock(_mutex);
  // clamp would let NaN through into the sum, so a volume that is not finite becomes silence.
  _channels[static_cast<size_t>(channel)].volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

bool SoftwareMixer::IsChannelPlaying(int channel) const {
  if (!ValidChannel(channel)) return false;
  std::lock_guard lock(_mutex);
  return _channels[static_cast<size_t>(channel)].playing;
}

void SoftwareMixer::Clear() {
  for (int i = 0; i < MAX_VOICES; ++i) Stop(i);
}

void SoftwareMixer::WaitForSamples() {
  // These copies keep the clips alive while the wait runs without the lock, so Mix is not held up.
  std::array<std::shared_ptr<const AudioClip>, MAX_VOICES> waiting;
  {
    std::lock_guard lock(_mutex);
    for (size_t i = 0; i < waiting.size(); ++i) {
      const Channel& c = _channels[i];
      if (c.playing && !c.samples) waiting[i] = c.clip;
    }
  }
  for (const auto& clip : waiting)
    if (clip) clip->WaitForSamples();
}

void SoftwareMixer::Mix(int16_t* out, int frames) {
  float sum[MIX_CHUNK_FRAMES * AUDIO_CHANNELS];
  std::lock_guard lock(_mutex);
  for (int done = 0; done < frames;) {
    const int n = std::min(MIX_CHUNK_FRAMES, frames - done);
    std::fill(sum, sum + n * AUDIO_CHANNELS, 0.0f);
    for (Channel& c : _channels)
      if (c.playing) MixChannel(c, sum, n);
    int16_t* o = out + static_cast<ptrdiff_t>(done) * AUDIO_CHANNELS;
    // Clamped only after summing: two channels at 20000 give 40000, which is written as 32767.
    for (int i = 0; i < n * AUDIO_CHANNELS; ++i)
      o[i] = static_cast<int16_t>(std::lrint(std::clamp(sum[i], -32768.0f, 32767.0f)));
    done += n;
  }
}

void SoftwareMixer::MixChannel(Channel& c, float* sum, int frames) {
  if (!c.samples) c.samples = c.clip->ReadySamples();  // a deferred clip's render may have finished
  const int16_t* data = c.samples ? c.samples->data() : nullptr;
  const int64_t available = c.samples ? static_cast<int64_t>(c.samples->size() / AUDIO_CHANNELS) : 0;
  const int64_t last = c.frames - 1;
  auto at = [&](int64_t frame, int ch) {
    return frame < available ? static_cast<float>(data[frame * AUDIO_CHANNELS + ch]) : 0.0f;
  };
  for (int i = 0; i < frames; ++i) {
    // min and max stop the glide exactly at the volume; from 1 to 0.5 takes 128 frames.
    if (c.gain != c.volume)
      c.gain = c.gain < c.volume ? std::min(c.volume, c.gain + GAIN_STEP) : std::max(c.volume, c.gain - GAIN_STEP);
    if (data && c.gain > 0) {
      const auto a = static_cast<int64_t>(c.position);
      // Position 10.25 gives a = 10 and k = 0.25: three quarters of frame 10 and one quarter of
      // frame 11.
      const auto k = static_cast<float>(c.position - static_cast<double>(a));
      // The frame after the last is the loop start when looping; a one-shot holds its last.
      const int64_t b = a < last ? a + 1 : (c.loop ? c.loopStart : last);
      for (int ch = 0; ch < AUDIO_CHANNELS; ++ch) {
        const float va = at(a, ch);
        sum[i * AUDIO_CHANNELS + ch] += (va + (at(b, ch) - va) * k) * c.gain;
      }
    }
    c.position += c.step;
    if (c.position < static_cast<double>(c.frames)) continue;
    if (!c.loop) {
      c.playing = false;  // the clip stays held until the main thread starts or stops the channel
      return;
    }
    // Keeping the overshoot holds the loop in time; fmod covers a step longer than the whole loop.
    c.position = static_cast<double>(c.loopStart) +
                 std::fmod(c.position - static_cast<double>(c.frames), static_cast<double>(c.frames - c.loopStart));
  }
}

}  // namespace engine
