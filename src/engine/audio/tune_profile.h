#pragma once
// A tune's profile: a few measures of its notes that tell tunes apart (tempo, key colour,
// register, how busy it is and where in the bar its notes fall), and a distance between two.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/tune.h"

namespace engine {

struct TuneProfile {
  float bpm = 0;
  int beatsPerBar = 4;
  // Share of the pitched voices' held beats on each pitch class (C, C#, ... B); sums to 1, or
  // all 0 without pitched notes.
  std::array<double, 12> pitchClasses{};
  double meanPitch = 0;     // MIDI key, weighted by held beats
  double pitchRange = 0;    // semitones from the lowest pitched note to the highest
  double notesPerBeat = 0;  // onsets of every voice (a chord is one) per beat
  // Share of onsets at each position in the bar, ONSET_STEPS a beat (so both sixteenths and
  // triplets fall on a position); sums to 1, or all 0 without notes.
  std::vector<double> onsets;

  static constexpr int ONSET_STEPS = 12;

  static TuneProfile Of(const Tune& tune);
  // 0 for the same profile; each of the six measures adds up to 1 (tempo: an octave of tempo,
  // pitch classes and onsets: no overlap at all, a different bar counts in full; mean pitch:
  // an octave; range: two octaves; notes per beat: twice as busy).
  static double Distance(const TuneProfile& a, const TuneProfile& b);
  // One measure per line, for the synth tool.
  std::string Describe() const;
};

}  // namespace engine
