#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr float MAX_SOUND_SECONDS = 600;  // a bad file must not allocate without bound

float Envelope(const SynthNote& n, float t) {
  float a = std::max(n.attack, 0.0f), d = std::max(n.decay, 0.0f), r = std::max(n.release, 0.0f);
  // Envelope segments longer than the note share it in proportion.
  if (const float total = a + d + r; total > n.duration && total > 0) {
    const float k = n.duration / total;
    a *= k, d *= k, r *= k;
  }
  const float sustain = std::clamp(n.sustain, 0.0f, 1.0f);
  float level;
  if (t < a)
    level = t / a;
  else if (t < a + d)
    level = 1 - (1 - sustain) * (t - a) / d;
  else
    level = sustain;
  const float untilEnd = n.duration - t;
  if (r > 0 && untilEnd < r) level *= std::max(untilEnd, 0.0f) / r;
  return level;
}

// Small, fast and the same on every machine.
uint32_t XorShift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

void RenderNote(const SynthNote& n, std::vector<float>& out) {
  if (!(n.duration > 0) || !(n.frequency > 0)) return;
  const int64_t first = std::llround(static_cast<double>(std::max(n.start, 0.0f)) * AUDIO_SAMPLE_RATE);
  const int64_t count = std::llround(static_cast<double>(n.duration) * AUDIO_SAMPLE_RATE);
  const float glide = n.frequencyEnd > 0 ? n.frequencyEnd / n.frequency : 1;
  const float duty = std::clamp(n.duty, 0.01f, 0.99f);
  uint32_t seed = n.seed ? n.seed : 1;
  double phase = 0;
  float noise = 0;
  for (int64_t i = 0; i < count && first + i < static_cast<int64_t>(out.size()); ++i) {
    const float t = static_cast<float>(i) / AUDIO_SAMPLE_RATE;
    const float hz = glide == 1 ? n.frequency : n.frequency * std::pow(glide, t / n.duration);
    const double before = phase;
    phase += hz / AUDIO_SAMPLE_RATE;
    phase -= std::floor(phase);
    float v = 0;
    switch (n.wave) {
      case SynthWave::Sine: v = static_cast<float>(std::sin(2 * std::numbers::pi * phase)); break;
      case SynthWave::Square: v = phase < duty ? 1.0f : -1.0f; break;
      case SynthWave::Triangle: v = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase); break;
      case SynthWave::Saw: v = static_cast<float>(2 * phase - 1); break;
      case SynthWave::Noise:
        // A new random level each period: the frequency sets how rough the noise sounds.
        if (i == 0 || phase < before) noise = static_cast<float>(XorShift(seed)) / 2147483648.0f - 1.0f;
        v = noise;
        break;
    }
    out[static_cast<size_t>(first + i)] += v * n.volume * Envelope(n, t);
  }
}

}  // namespace

std::vector<float> Synth::RenderMono(const SynthSound& sound) {
  float length = sound.length;
  if (!(length > 0)) {
    length = 0;
    for (const SynthNote& n : sound.notes)
      length = std::max(length, std::max(n.start, 0.0f) + std::max(n.duration, 0.0f));
  }
  length = std::min(length, MAX_SOUND_SECONDS);
  std::vector<float> out(static_cast<size_t>(std::llround(static_cast<double>(length) * AUDIO_SAMPLE_RATE)), 0.0f);
  for (const SynthNote& n : sound.notes) RenderNote(n, out);
  for (float& v : out) v = std::clamp(v * sound.volume, -1.0f, 1.0f);
  return out;
}

AudioClip Synth::Render(const SynthSound& sound, const std::string& name) {
  return AudioClip::FromMono(name, RenderMono(sound));
}

bool Synth::NoteFrequency(const std::string& note, float& hz) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note.size() > 3) return false;
  const char letter = note[0];
  if (letter < 'A' || letter > 'G') return false;
  int semitone = kSemitones[letter - 'A'];
  size_t i = 1;
  if (note[i] == '#')
    ++semitone, ++i;
  else if (note[i] == 'b')
    --semitone, ++i;
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return false;
  const int octave = note[i] - '0';
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  hz = 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
  return true;
}

namespace {

bool ReadNumber(const Json& obj, const char* key, float lo, float hi, float& out, const std::string& where,
                std::string& error) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi)
    return error = where + ": \"" + key + "\" must be a number from " + fmt::format("{}", lo) + " to " +
                   fmt::format("{}", hi),
           false;
  out = it->get<float>();
  return true;
}

bool ReadNote(const Json& j, const std::string& where, float beat, SynthNote& n, std::string& error) {
  if (!j.is_object()) return error = where + ": a note must be an object", false;
  if (auto it = j.find("wave"); it != j.end()) {
    static constexpr std::pair<const char*, SynthWave> kWaves[] = {{"sine", SynthWave::Sine},
                                                                   {"square", SynthWave::Square},
                                                                   {"triangle", SynthWave::Triangle},
                                                                   {"saw", SynthWave::Saw},
                                                                   {"noise", SynthWave::Noise}};
    const auto* w = std::find_if(std::begin(kWaves), std::end(kWaves),
                                 [&](auto& p) { return it->is_string() && it->get<std::string>() == p.first; });
    if (w == std::end(kWaves)) return error = where + ": \"wave\" must be sine, square, triangle, saw or noise", false;
    n.wave = w->second;
  }
  // A pitch in hertz or as a note name.
  auto pitch = [&](const char* key, float& hz) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return ReadNumber(j, key, 1, 20000, hz, where, error);
    if (!Synth::NoteFrequency(it->get<std::string>(), hz))
      return error = where + ": \"" + key + "\" must be a note such as \"A4\" or \"C#5\"", false;
    return true;
  };
  if (!pitch("freq", n.frequency) || !pitch("freqEnd", n.frequencyEnd)) return false;
  if (!ReadNumber(j, "start", 0, MAX_SOUND_SECONDS, n.start, where, error) ||
      !ReadNumber(j, "duration", 0, MAX_SOUND_SECONDS, n.duration, where, error) ||
      !ReadNumber(j, "volume", 0, 4, n.volume, where, error) ||
      !ReadNumber(j, "attack", 0, 60, n.attack, where, error) ||
      !ReadNumber(j, "decay", 0, 60, n.decay, where, error) ||
      !ReadNumber(j, "sustain", 0, 1, n.sustain, where, error) ||
      !ReadNumber(j, "release", 0, 60, n.release, where, error) ||
      !ReadNumber(j, "duty", 0.01f, 0.99f, n.duty, where, error))
    return false;
  if (!j.contains("duration")) return error = where + ": \"duration\" is required", false;
  float seed = static_cast<float>(n.seed);
  if (!ReadNumber(j, "seed", 1, 16777216, seed, where, error)) return false;
  n.seed = static_cast<uint32_t>(seed);
  n.start *= beat;
  n.duration *= beat;
  return true;
}

}  // namespace

bool Synth::FromJson(const Json& json, const std::string& source, SynthSound& out, std::string& error) {
  if (!json.is_object()) return error = source + ": a synth sound must be an object", false;
  SynthSound sound;
  float bpm = 60;  // without a tempo, beats are seconds
  if (!ReadNumber(json, "bpm", 1, 1000, bpm, source, error) ||
      !ReadNumber(json, "volume", 0, 4, sound.volume, source, error) ||
      !ReadNumber(json, "length", 0, MAX_SOUND_SECONDS, sound.length, source, error))
    return false;
  const float beat = 60.0f / bpm;
  sound.length *= beat;
  auto notes = json.find("notes");
  if (notes == json.end() || !notes->is_array() || notes->empty())
    return error = source + ": \"notes\" must be a non-empty array", false;
  for (size_t i = 0; i < notes->size(); ++i) {
    SynthNote n;
    n.seed = static_cast<uint32_t>(i + 1);
    if (!ReadNote((*notes)[i], source + ": notes[" + std::to_string(i) + "]", beat, n, error)) return false;
    sound.notes.push_back(n);
  }
  out = std::move(sound);
  return true;
}

}  // namespace engine
