#pragma once
// The game's own small synthesizer, so that sound effects can live in content as readable
// JSON rather than binary files. A sound is a list of notes; each note is one oscillator
// (sine, square, triangle, saw or noise) with a pitch that may glide, an
// attack-decay-sustain-release envelope and the instrument effects of instrument.h.
// Rendering is deterministic: noise comes from a seed. Tunes (several voices written as note
// strings) are read by tune_reader.h and rendered by tune_renderer.h.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/instrument.h"
#include "engine/resources.h"

namespace engine {

struct SynthNote {
  SynthWave wave = SynthWave::Square;
  float start = 0;     // seconds from the start of the sound
  float duration = 0;  // seconds, release included
  float frequency = 440;
  float frequencyEnd = 0;  // glides (exponentially) to this by the end; 0: no glide
  float volume = 0.5f;
  float attack = 0.005f;  // seconds to full volume
  float decay = 0;        // seconds from full volume down to `sustain`
  float sustain = 1;      // level held after the decay, 0 to 1
  float release = 0.02f;  // seconds of fade at the end of the note
  float duty = 0.5f;      // square waves: the fraction of each period spent high
  uint32_t seed = 1;      // noise
  // The instrument effects (instrument.h): none by default.
  float dutySweep = 0;
  Vibrato vibrato;
  Arpeggio arpeggio;
  float slide = 0;
  float detune = 0;
  float cutoff = 0;
  Echo echo;
};

struct SynthSound {
  std::vector<SynthNote> notes;
  float volume = 1;
  float length = 0;  // seconds; 0: until the last note ends
};

class Synth {
 public:
  // Mono samples at AUDIO_SAMPLE_RATE, clamped to [-1, 1].
  static std::vector<float> RenderMono(const SynthSound& sound);
  static AudioClip Render(const SynthSound& sound, const std::string& name);

  // "A4" -> 440, "C#5", "Eb3"; false for anything else.
  static bool NoteFrequency(const std::string& note, float& hz);

  // Reads a sound description (see docs/content-formats-audio.md); false with `error`
  // naming `source` and what is wrong.
  static bool FromJson(const Json& json, const std::string& source, SynthSound& out, std::string& error);
};

}  // namespace engine
