/*
 * Turns a JSON description into timed notes and sums these into one mono buffer. FromJson reads
 * each note through ReadNote, which scales beats to seconds, and hands over the sound only when
 * all of it was good. RenderMono fixes the buffer's length first, then RenderNote adds each note
 * into it, using AsTone to put the note in the terms of the shared tone renderer. Volume and
 * clamping come last, over the finished sum.
 */
#include "engine/audio/synth.h"

#include "engine/audio/synth_fields.h"
#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr float MAX_SOUND_SECONDS = 600;  // a bad file must not allocate without bound

// The note as an instrument playing a tone. A sound effect's `duration` includes its release,
// and envelope segments longer than the note share it in proportion.
std::pair<Instrument, ToneNote> AsTone(const SynthNote& n) {
  Instrument in;
  in.wave = n.wave;
  in.attack = std::max(n.attack, 0.0f);
  in.decay = std::max(n.decay, 0.0f);
  in.sustain = std::clamp(n.sustain, 0.0f, 1.0f);
  in.release = std::max(n.release, 0.0f);
  // Attack 0.1, decay 0.1 and release 0.2 in a note of 0.2 seconds total 0.4, so k = 0.5 and they
  // become 0.05, 0.05 and 0.1. The release thus never exceeds the duration of a note that is
  // rendered, and `held` below cannot turn negative.
  if (const float total = in.attack + in.decay + in.release; total > n.duration && total > 0) {
    const float k = n.duration / total;
    in.attack *= k, in.decay *= k, in.release *= k;
  }
  in.duty = std::clamp(n.duty, 0.01f, 0.99f);
  in.dutySweep = n.dutySweep;
  in.vibrato = n.vibrato;
  in.arpeggio = n.arpeggio;
  in.slide = n.slide;
  in.detune = n.detune;
  in.cutoff = n.cutoff;
  in.echo = n.echo;
  in.volume = n.volume;
  ToneNote tone;
  tone.hz = n.frequency;
  tone.hzEnd = n.frequencyEnd;
  tone.glideSeconds = n.duration;
  // RenderTone sounds the note for held plus release, which adds up to the duration again.
  tone.held = n.duration - in.release;
  // A xorshift generator seeded with zero stays at zero, so zero is replaced.
  tone.seed = n.seed ? n.seed : 1;
  return {std::move(in), tone};
}

float NoteEnd(const SynthNote& n) {
  return std::max(n.start, 0.0f) + std::max(n.duration, 0.0f) + AsTone(n).first.EchoTail();
}

void RenderNote(const SynthNote& n, std::vector<float>& out) {
  // Written as !(x > 0) so that NaN is refused as well.
  if (!(n.duration > 0) || !(n.frequency > 0)) return;
  const auto first =
      static_cast<size_t>(std::llround(static_cast<double>(std::max(n.start, 0.0f)) * AUDIO_SAMPLE_RATE));
  // Drops a note that begins after a set length has run out, and keeps the unsigned subtraction
  // below from wrapping.
  if (first >= out.size()) return;
  const auto [instrument, tone] = AsTone(n);
  const auto room = static_cast<int64_t>(out.size() - first);
  if (!instrument.HasEcho()) return RenderTone(instrument, tone, out.data() + first, room);
  // The echo repeats this note alone, so it runs on a buffer of its own.
  const int64_t heard = std::min<int64_t>(
      room, std::llround(static_cast<double>(n.duration + instrument.EchoTail()) * AUDIO_SAMPLE_RATE));
  // `heard` is at most `room`, so an echo tail is cut at the end of the sound and the adding loop
  // stays inside `out`.
  std::vector<float> note(static_cast<size_t>(heard), 0.0f);
  RenderTone(instrument, tone, note.data(), heard);
  ApplyEcho(instrument.echo, note.data(), heard);
  for (size_t i = 0; i < note.size(); ++i) out[first + i] += note[i];
}

}  // namespace

std::vector<float> Synth::RenderMono(const SynthSound& sound) {
  float length = sound.length;
  // Notes may overlap, so the length is the latest end, echo tail included, not a sum of
  // durations.
  if (!(length > 0)) {
    length = 0;
    for (const SynthNote& n : sound.notes) length = std::max(length, NoteEnd(n));
  }
  length = std::min(length, MAX_SOUND_SECONDS);
  std::vector<float> out(static_cast<size_t>(std::llround(static_cast<double>(length) * AUDIO_SAMPLE_RATE)), 0.0f);
  for (const SynthNote& n : sound.notes) RenderNote(n, out);
  // Scaling comes before the clamp: notes that add up to 1.6 at volume 0.5 give 0.8 and are not
  // clipped.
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
  // The octave digit must be the last character. For "A#" the length test fails first, so no digit
  // is looked for past the end.
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return false;
  const int octave = note[i] - '0';
  // A is 9 semitones above C, hence the - 9. "C#5" gives 12 + 1 - 9 = 4, about 554.4 Hz.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  hz = 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
  return true;
}

namespace {

bool ReadNote(const Json& j, const std::string& where, float beat, SynthNote& n, std::string& error) {
  if (!j.is_object()) return error = where + ": a note must be an object", false;
  // The instrument fields, read over the note's own defaults.
  Instrument in;
  in.wave = n.wave, in.attack = n.attack, in.decay = n.decay, in.sustain = n.sustain, in.release = n.release;
  in.duty = n.duty, in.volume = n.volume;
  if (!ReadInstrument(j, where, in, error)) return false;
  n.wave = in.wave, n.attack = in.attack, n.decay = in.decay, n.sustain = in.sustain, n.release = in.release;
  n.duty = in.duty, n.volume = in.volume, n.dutySweep = in.dutySweep, n.vibrato = in.vibrato;
  n.arpeggio = in.arpeggio, n.slide = in.slide, n.detune = in.detune, n.cutoff = in.cutoff, n.echo = in.echo;
  // A pitch in hertz or as a note name.
  auto pitch = [&](const char* key, float& hz) {
    auto it = j.find(key);
    // An absent key also goes this way and leaves `hz` as it was: 440 for "freq", and 0, no glide,
    // for "freqEnd".
    if (it == j.end() || !it->is_string()) return ReadSynthNumber(j, key, 1, 20000, hz, where, error);
    if (!Synth::NoteFrequency(it->get<std::string>(), hz))
      return error = where + ": \"" + key + "\" must be a note such as \"A4\" or \"C#5\"", false;
    return true;
  };
  if (!pitch("freq", n.frequency) || !pitch("freqEnd", n.frequencyEnd)) return false;
  // The limits apply to the written beats, before scaling: 600 beats at 30 bpm become 1200
  // seconds, and RenderMono's cap still bounds the buffer.
  if (!ReadSynthNumber(j, "start", 0, MAX_SOUND_SECONDS, n.start, where, error) ||
      !ReadSynthNumber(j, "duration", 0, MAX_SOUND_SECONDS, n.duration, where, error))
    return false;
  if (!j.contains("duration")) return error = where + ": \"duration\" is required", false;
  float seed = static_cast<float>(n.seed);
  // The seed passes through a float, which holds every whole number up to 16777216 exactly.
  if (!ReadSynthNumber(j, "seed", 1, 16777216, seed, where, error)) return false;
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
  if (!ReadSynthNumber(json, "bpm", 1, 1000, bpm, source, error) ||
      !ReadSynthNumber(json, "volume", 0, 4, sound.volume, source, error) ||
      !ReadSynthNumber(json, "length", 0, MAX_SOUND_SECONDS, sound.length, source, error))
    return false;
  // At 120 bpm a beat is 0.5 seconds, so a note at beat 3 lasting 2 starts at 1.5 and lasts 1.
  const float beat = 60.0f / bpm;
  sound.length *= beat;
  auto notes = json.find("notes");
  if (notes == json.end() || !notes->is_array() || notes->empty())
    return error = source + ": \"notes\" must be a non-empty array", false;
  for (size_t i = 0; i < notes->size(); ++i) {
    SynthNote n;
    // The default seed follows the note's place in the list, so noise notes differ from each other
    // yet render the same each time.
    n.seed = static_cast<uint32_t>(i + 1);
    if (!ReadNote((*notes)[i], source + ": notes[" + std::to_string(i) + "]", beat, n, error)) return false;
    sound.notes.push_back(n);
  }
  out = std::move(sound);
  return true;
}

}  // namespace engine
