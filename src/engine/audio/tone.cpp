#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

namespace {

constexpr int BLOCK = 32;                     // samples between updates of pitch, duty and envelope
constexpr double PHASE_STEPS = 4294967296.0;  // a whole period of the 32-bit phase
constexpr float TO_UNIT = 1.0f / 4294967296.0f;

// Small, fast and the same on every machine.
uint32_t XorShift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

float NoiseLevel(uint32_t& seed) { return static_cast<float>(XorShift(seed)) / 2147483648.0f - 1.0f; }

// sin(2 pi s) for s in [-0.5, 0.5), within 0.001: a parabola, then a second one that corrects
// it. Plain arithmetic, so a block of them vectorizes.
inline float Sine(float s) {
  const float y = 8 * s * (1 - 2 * std::fabs(s));
  return 0.225f * (y * std::fabs(y) - y) + y;
}

struct Oscillator {
  uint32_t phase = 0;
  uint32_t step = 0;
  uint32_t seed = 1;
  float noise = 0;
};

// Adds `len` samples of `wave` into `out`; the phase moves on. Within a block the step is
// fixed, so each sample's phase is known at once and the loops carry no dependence (but noise,
// which changes level whenever its phase wraps).
template <SynthWave W>
inline void Fill(Oscillator& o, float* out, int len, uint32_t dutyPhase) {
  const uint32_t p0 = o.phase, step = o.step;
  if constexpr (W == SynthWave::Noise) {
    uint32_t p = p0;
    for (int i = 0; i < len; ++i) {
      out[i] += o.noise;
      const uint32_t next = p + step;
      if (next < p) o.noise = NoiseLevel(o.seed);
      p = next;
    }
  } else {
    for (int i = 0; i < len; ++i) {
      const uint32_t p = p0 + static_cast<uint32_t>(i) * step;
      // The phase as -0.5 to 0.5 (signed, since that converts to float in one instruction);
      // the second half of the period comes out negative, which is the same place.
      const float s = static_cast<float>(static_cast<int32_t>(p)) * TO_UNIT;
      if constexpr (W == SynthWave::Sine) out[i] += Sine(s);
      if constexpr (W == SynthWave::Square)
        out[i] += static_cast<int32_t>(p ^ 0x80000000u) < static_cast<int32_t>(dutyPhase ^ 0x80000000u) ? 1.0f : -1.0f;
      if constexpr (W == SynthWave::Triangle) out[i] += 4 * std::fabs(s) - 1;
      if constexpr (W == SynthWave::Saw) out[i] += 2 * s;
    }
  }
  o.phase = p0 + static_cast<uint32_t>(len) * step;
}

// The envelope's level `t` seconds into the note (before any release).
float HeldLevel(const Instrument& in, float t) {
  if (t < in.attack) return t / in.attack;
  if (t < in.attack + in.decay) return 1 - (1 - in.sustain) * (t - in.attack) / in.decay;
  return in.sustain;
}

float Level(const Instrument& in, const ToneNote& n, float t) {
  if (t < n.held) return HeldLevel(in, t);
  if (!(in.release > 0)) return 0;
  return HeldLevel(in, n.held) * std::max(0.0f, 1 - (t - n.held) / in.release);
}

// The pitch offset in semitones at `t` from the slide, the glide, the vibrato and the arpeggio.
float PitchOffset(const Instrument& in, const ToneNote& n, float glideSemitones, float t) {
  float semis = in.slide * t;
  if (glideSemitones != 0) semis += glideSemitones * std::min(t / n.glideSeconds, 1.0f);
  if (in.vibrato.depth > 0 && t > in.vibrato.delay)
    semis += in.vibrato.depth * std::sin(2 * std::numbers::pi_v<float> * in.vibrato.rate * (t - in.vibrato.delay));
  if (!in.arpeggio.steps.empty()) {
    const auto k = static_cast<size_t>(t * in.arpeggio.rate) % in.arpeggio.steps.size();
    semis += in.arpeggio.steps[k];
  }
  return semis;
}

uint32_t PhaseStep(float hz) {
  const double clamped = std::clamp(static_cast<double>(hz), 0.0, AUDIO_SAMPLE_RATE * 0.999);
  return static_cast<uint32_t>(clamped / AUDIO_SAMPLE_RATE * PHASE_STEPS);
}

template <SynthWave W, bool DETUNED>
void Run(const Instrument& in, const ToneNote& n, const ToneOutput& output, int64_t count) {
  const float detuneRatio = std::exp2(in.detune / 1200.0f);
  const float glide = n.hzEnd > 0 && n.glideSeconds > 0 ? 12 * std::log2(n.hzEnd / n.hz) : 0;
  const bool modulated = glide != 0 || in.slide != 0 || in.vibrato.depth > 0 || !in.arpeggio.steps.empty();
  const float gain = in.volume * n.level * (DETUNED ? 0.5f : 1.0f);
  const float left = gain * output.left, right = gain * output.right;
  // A one-pole low-pass: gentle, 6 dB an octave above the cutoff.
  const float smooth = in.cutoff > 0 ? 1 - std::exp(-2 * std::numbers::pi_v<float> * in.cutoff / AUDIO_SAMPLE_RATE) : 1;
  const bool filteredOn = in.cutoff > 0;
  float filtered = 0;
  Oscillator a, b;
  a.seed = n.seed ? n.seed : 1;
  b.seed = a.seed * 2654435761u + 1;
  a.noise = NoiseLevel(a.seed);
  b.noise = NoiseLevel(b.seed);
  a.step = PhaseStep(n.hz);
  b.step = PhaseStep(n.hz * detuneRatio);
  float level = Level(in, n, 0);
  for (int64_t start = 0; start < count; start += BLOCK) {
    const int len = static_cast<int>(std::min<int64_t>(BLOCK, count - start));
    const float t = static_cast<float>(start) / AUDIO_SAMPLE_RATE;
    if (modulated) {
      const float hz = n.hz * std::exp2(PitchOffset(in, n, glide, t) / 12);
      a.step = PhaseStep(hz);
      b.step = PhaseStep(hz * detuneRatio);
    }
    const float duty = std::clamp(in.duty + in.dutySweep * t, 0.01f, 0.99f);
    const auto dutyPhase = static_cast<uint32_t>(duty * PHASE_STEPS);
    const float nextLevel = Level(in, n, static_cast<float>(start + len) / AUDIO_SAMPLE_RATE);
    const float slope = (nextLevel - level) / static_cast<float>(len);
    float block[BLOCK] = {};
    Fill<W>(a, block, len, dutyPhase);
    if constexpr (DETUNED) Fill<W>(b, block, len, dutyPhase);
    if (filteredOn)
      for (int i = 0; i < len; ++i) block[i] = filtered += smooth * (block[i] - filtered);
    float* o = output.out + start * output.channels;
    if (output.channels == 2) {
      for (int i = 0; i < len; ++i) {
        const float s = block[i] * (level + slope * static_cast<float>(i));
        o[2 * i] += s * left;
        o[2 * i + 1] += s * right;
      }
    } else {
      for (int i = 0; i < len; ++i) o[i] += block[i] * left * (level + slope * static_cast<float>(i));
    }
    level = nextLevel;
  }
}

template <SynthWave W>
void RunWave(const Instrument& in, const ToneNote& n, const ToneOutput& output, int64_t count) {
  if (in.detune != 0)
    Run<W, true>(in, n, output, count);
  else
    Run<W, false>(in, n, output, count);
}

}  // namespace

float ToneSeconds(const Instrument& instrument, const ToneNote& note) {
  return std::max(note.held, 0.0f) + std::max(instrument.release, 0.0f);
}

void RenderTone(const Instrument& instrument, const ToneNote& note, const ToneOutput& output) {
  if (!(note.hz > 0) || !(note.held >= 0) || !output.out) return;
  const int64_t count = std::min<int64_t>(
      output.frames, std::llround(static_cast<double>(ToneSeconds(instrument, note)) * AUDIO_SAMPLE_RATE));
  if (count <= 0) return;
  switch (instrument.wave) {
    case SynthWave::Sine: RunWave<SynthWave::Sine>(instrument, note, output, count); break;
    case SynthWave::Square: RunWave<SynthWave::Square>(instrument, note, output, count); break;
    case SynthWave::Triangle: RunWave<SynthWave::Triangle>(instrument, note, output, count); break;
    case SynthWave::Saw: RunWave<SynthWave::Saw>(instrument, note, output, count); break;
    case SynthWave::Noise: RunWave<SynthWave::Noise>(instrument, note, output, count); break;
  }
}

void ApplyEcho(const Echo& echo, float* buffer, int64_t count) {
  const auto delay = static_cast<size_t>(std::llround(static_cast<double>(echo.delay) * AUDIO_SAMPLE_RATE));
  if (delay == 0 || !(echo.mix > 0) || count <= 0) return;
  const float feedback = std::clamp(echo.feedback, 0.0f, 0.9f);
  // ring[j] holds what comes back `delay` samples after it went in: the dry sound plus the
  // fed-back repeat.
  std::vector<float> ring(delay, 0.0f);
  size_t j = 0;
  for (int64_t i = 0; i < count; ++i) {
    const float wet = ring[j];
    ring[j] = buffer[i] + feedback * wet;
    buffer[i] += echo.mix * wet;
    if (++j == delay) j = 0;
  }
}

}  // namespace engine
