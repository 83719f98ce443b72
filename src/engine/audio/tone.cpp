#include "engine/audio/tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

namespace {

constexpr int BLOCK = 32;  // samples between updates of pitch, duty and envelope
constexpr int SINE_BITS = 10;
constexpr double PHASE_STEPS = 4294967296.0;  // a whole period of the 32-bit phase

const std::array<float, (1 << SINE_BITS) + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, (1 << SINE_BITS) + 1> t{};
    for (size_t i = 0; i < t.size(); ++i)
      t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / (1 << SINE_BITS)));
    return t;
  }();
  return table;
}

// Small, fast and the same on every machine.
uint32_t XorShift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

struct Oscillator {
  uint32_t phase = 0;
  uint32_t step = 0;
  uint32_t seed = 1;
  float noise = 0;
};

// One sample of `wave` at the oscillator's phase, then the phase moves on.
template <SynthWave W>
inline float Next(Oscillator& o, uint32_t dutyPhase, const float* sine) {
  const uint32_t p = o.phase;
  o.phase += o.step;
  if constexpr (W == SynthWave::Sine) {
    const uint32_t i = p >> (32 - SINE_BITS);
    const float frac = static_cast<float>(p & ((1u << (32 - SINE_BITS)) - 1)) * (1.0f / (1u << (32 - SINE_BITS)));
    return sine[i] + (sine[i + 1] - sine[i]) * frac;
  } else if constexpr (W == SynthWave::Square) {
    return p < dutyPhase ? 1.0f : -1.0f;
  } else if constexpr (W == SynthWave::Triangle) {
    const float x = static_cast<float>(p) * (1.0f / 4294967296.0f);
    return x < 0.5f ? 4 * x - 1 : 3 - 4 * x;
  } else if constexpr (W == SynthWave::Saw) {
    return static_cast<float>(p) * (2.0f / 4294967296.0f) - 1;
  } else {
    // A new random level each period: the frequency sets how rough the noise sounds.
    if (o.phase < p) o.noise = static_cast<float>(XorShift(o.seed)) / 2147483648.0f - 1.0f;
    return o.noise;
  }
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
    semis += in.vibrato.depth *
             static_cast<float>(std::sin(2 * std::numbers::pi * in.vibrato.rate * (t - in.vibrato.delay)));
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

template <SynthWave W>
void Run(const Instrument& in, const ToneNote& n, float* out, int64_t count) {
  const float* sine = SineTable().data();
  const bool detuned = in.detune != 0;
  const float detuneRatio = std::exp2(in.detune / 1200.0f);
  const float glide = n.hzEnd > 0 && n.glideSeconds > 0 ? 12 * std::log2(n.hzEnd / n.hz) : 0;
  const bool modulated = glide != 0 || in.slide != 0 || in.vibrato.depth > 0 || !in.arpeggio.steps.empty();
  const float gain = in.volume * n.level * (detuned ? 0.5f : 1.0f);
  // A one-pole low-pass: gentle, 6 dB an octave above the cutoff.
  const float smooth = in.cutoff > 0 ? 1 - std::exp(-2 * std::numbers::pi_v<float> * in.cutoff / AUDIO_SAMPLE_RATE) : 1;
  float filtered = 0;
  Oscillator a, b;
  a.seed = n.seed ? n.seed : 1;
  b.seed = a.seed * 2654435761u + 1;
  a.noise = static_cast<float>(XorShift(a.seed)) / 2147483648.0f - 1.0f;
  b.noise = static_cast<float>(XorShift(b.seed)) / 2147483648.0f - 1.0f;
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
    float* o = out + start;
    for (int i = 0; i < len; ++i) {
      float v = Next<W>(a, dutyPhase, sine);
      if (detuned) v += Next<W>(b, dutyPhase, sine);
      filtered += smooth * (v - filtered);
      o[i] += filtered * gain * (level + slope * static_cast<float>(i));
    }
    level = nextLevel;
  }
}

}  // namespace

float ToneSeconds(const Instrument& instrument, const ToneNote& note) {
  return std::max(note.held, 0.0f) + std::max(instrument.release, 0.0f);
}

void RenderTone(const Instrument& instrument, const ToneNote& note, float* out, int64_t count) {
  if (!(note.hz > 0) || !(note.held >= 0)) return;
  count =
      std::min<int64_t>(count, std::llround(static_cast<double>(ToneSeconds(instrument, note)) * AUDIO_SAMPLE_RATE));
  if (count <= 0) return;
  switch (instrument.wave) {
    case SynthWave::Sine: Run<SynthWave::Sine>(instrument, note, out, count); break;
    case SynthWave::Square: Run<SynthWave::Square>(instrument, note, out, count); break;
    case SynthWave::Triangle: Run<SynthWave::Triangle>(instrument, note, out, count); break;
    case SynthWave::Saw: Run<SynthWave::Saw>(instrument, note, out, count); break;
    case SynthWave::Noise: Run<SynthWave::Noise>(instrument, note, out, count); break;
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
