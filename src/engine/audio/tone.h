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

// Where a note is added: `frames` frames of `channels` (1 or 2) interleaved samples from `out`,
// whose first frame is the note's first; a stereo note is scaled by `left` and `right`.
struct ToneOutput {
  float* out = nullptr;
  int64_t frames = 0;
  int channels = 1;
  float left = 1, right = 1;
};

// Adds the note into `output`. Deterministic.
void RenderTone(const Instrument& instrument, const ToneNote& note, const ToneOutput& output);
inline void RenderTone(const Instrument& instrument, const ToneNote& note, float* mono, int64_t frames) {
  RenderTone(instrument, note, ToneOutput{mono, frames});
}

// Runs the buffer through a feedback echo in place; the repeats need room after the sound
// (Instrument::EchoTail).
void ApplyEcho(const Echo& echo, float* buffer, int64_t count);

}  // namespace engine
