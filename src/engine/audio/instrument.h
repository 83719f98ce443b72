#pragma once
// How a note sounds: one oscillator (or two, detuned) with an envelope and the small effects
// of retro sound chips: duty and its sweep, vibrato, arpeggio, slide, a gentle low-pass and an
// echo. Tunes name instruments; a sound effect's note carries the same fields itself.
#include <string>
#include <vector>

#include "engine/resources.h"

namespace engine {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

struct Vibrato {
  float depth = 0;  // semitones either way; 0: none
  float rate = 5;   // hertz
  float delay = 0;  // seconds into the note before it starts
};

struct Arpeggio {
  std::vector<float> steps;  // semitone offsets the pitch cycles through; empty: none
  float rate = 15;           // steps per second
};

struct Echo {
  float delay = 0;         // seconds between repeats; 0: none
  float feedback = 0.35f;  // each repeat's level from the one before
  float mix = 0.35f;       // level of the repeats against the dry sound
};

struct Instrument {
  SynthWave wave = SynthWave::Square;
  float attack = 0.005f;  // seconds to full level
  float decay = 0;        // seconds from full level down to `sustain`
  float sustain = 1;      // level held while the note is held, 0 to 1
  float release = 0.02f;  // seconds of fade once the note lets go
  float duty = 0.5f;      // square: the share of each period spent high
  float dutySweep = 0;    // change of duty per second
  Vibrato vibrato;
  Arpeggio arpeggio;
  float slide = 0;   // semitones per second
  float detune = 0;  // cents; a second oscillator that far above the first
  float cutoff = 0;  // hertz of the low-pass; 0: none
  Echo echo;
  float volume = 1;

  bool HasEcho() const { return echo.delay > 0 && echo.mix > 0; }
  // Seconds the echo goes on being heard after the dry sound ends (0 without one).
  float EchoTail() const;
};

// Reads the instrument fields of `json` (an instrument, or a sound effect's note) over `out`,
// leaving absent ones as they are. False with `error` naming `where` and the field.
bool ReadInstrument(const Json& json, const std::string& where, Instrument& out, std::string& error);

// The keys ReadInstrument knows, for checking a record for misspelt fields.
const std::vector<const char*>& InstrumentKeys();

}  // namespace engine
