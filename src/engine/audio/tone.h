#pragma once
// Sounding one note of an instrument into a mono buffer, and the echo a voice runs through.
// The inner loop works in blocks: pitch, duty and envelope are worked out once per block of
// a few dozen samples, so a sample costs a table look-up, a multiply and an add.
#include <cstdint>

#include "engine/audio/instrument.h"

namespace engine {

struct ToneNote {
  float hz = 440;   // the written pitch
  float hzEnd = 0;  // glides (evenly in musical steps) to this over `glideSeconds`; 0: none
  float glideSeconds = 0;
  float held = 0;     // seconds before the release begins
  float level = 1;    // on top of the instrument's volume
  uint32_t seed = 1;  // noise
};

// Seconds the note is heard: held, then the release (the echo not counted).
float ToneSeconds(const Instrument& instrument, const ToneNote& note);

// Adds the note into out[0, count): out[0] is the note's first sample. Deterministic.
void RenderTone(const Instrument& instrument, const ToneNote& note, float* out, int64_t count);

// Runs the buffer through a feedback echo in place; the repeats need room after the sound
// (Instrument::EchoTail).
void ApplyEcho(const Echo& echo, float* buffer, int64_t count);

}  // namespace engine
