/*
 * Boils a tune down to a few comparable numbers: tempo, use of pitches, density of notes and where
 * in the bar they start. Of gathers them in one pass, weighing pitches by time held but onsets by
 * count, then scales both histograms to sum to 1. Distance needs that scaling to keep its terms on
 * one scale; Describe prints the same numbers as text.
 */
#include "engine/audio/tune_profile.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {

// For two histograms that each sum to 1 this runs from 0 to 1: {1, 0} against {0, 1} gives 2 / 2 =
// 1.
double HalfL1(const double* a, const double* b, size_t n) {
  double sum = 0;
  for (size_t i = 0; i < n; ++i) sum += std::fabs(a[i] - b[i]);
  return sum / 2;
}

// The difference in doublings, whichever is larger: 60 against 120 gives 1. The floor of 1e-3
// keeps zero out of the logarithm.
double LogRatio(double a, double b) {
  if (a <= 0 && b <= 0) return 0;
  return std::fabs(std::log2(std::max(a, 1e-3) / std::max(b, 1e-3)));
}

// An empty histogram, such as the pitches of a tune with only drums, stays all zero.
void Normalize(double* v, size_t n) {
  double sum = 0;
  for (size_t i = 0; i < n; ++i) sum += v[i];
  if (sum > 0)
    for (size_t i = 0; i < n; ++i) v[i] /= sum;
}

}  // namespace

TuneProfile TuneProfile::Of(const Tune& tune) {
  TuneProfile p;
  p.bpm = tune.bpm;
  p.beatsPerBar = tune.beatsPerBar;
  p.onsets.assign(static_cast<size_t>(tune.beatsPerBar * ONSET_STEPS), 0.0);
  double weighted = 0, weight = 0, onsets = 0;
  int lowest = 1000, highest = -1000;
  for (const TuneVoice& voice : tune.voices) {
    for (const TuneNote& n : voice.notes) {
      // Leaving the loop here counts on a voice's notes being in order of beat.
      if (n.beat >= tune.length) break;
      // Rounds to the nearest step, then wraps by the bar: in 4 beats a bar, beat 5.5 counts at
      // 1.5 beats into the bar. A chord is one onset.
      const auto step = static_cast<int64_t>(std::llround(n.beat * ONSET_STEPS));
      p.onsets[static_cast<size_t>(step % static_cast<int64_t>(p.onsets.size()))] += 1;
      onsets += 1;
      if (voice.drums) continue;
      const double held = std::min(n.beats, tune.length - n.beat);
      for (int key : n.keys) {
        p.pitchClasses[static_cast<size_t>(key % 12)] += held;
        weighted += key * held;
        weight += held;
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
      }
    }
  }
  Normalize(p.pitchClasses.data(), p.pitchClasses.size());
  Normalize(p.onsets.data(), p.onsets.size());
  // Without pitched notes `lowest` and `highest` still hold their starting values, which must not
  // become a range.
  if (weight > 0) {
    p.meanPitch = weighted / weight;
    p.pitchRange = highest - lowest;
  }
  p.notesPerBeat = tune.length > 0 ? onsets / tune.length : 0;
  return p;
}

// Adds six terms of at most 1 each, so profiles from Of lie between 0 and 6 apart. Mean pitches
// count in full from an octave apart, ranges from two octaves.
double TuneProfile::Distance(const TuneProfile& a, const TuneProfile& b) {
  double d = std::min(1.0, LogRatio(a.bpm, b.bpm));
  d += HalfL1(a.pitchClasses.data(), b.pitchClasses.data(), 12);
  d += std::min(1.0, std::fabs(a.meanPitch - b.meanPitch) / 12);
  d += std::min(1.0, std::fabs(a.pitchRange - b.pitchRange) / 24);
  d += std::min(1.0, LogRatio(a.notesPerBeat, b.notesPerBeat));
  // Bars of different sizes have no matching slots, so they count as wholly different.
  d += a.onsets.size() == b.onsets.size() ? HalfL1(a.onsets.data(), b.onsets.data(), a.onsets.size()) : 1.0;
  return d;
}

std::string TuneProfile::Describe() const {
  static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  std::string classes, positions;
  // Shares under half a percent are left out, as they would print as 0%.
  for (size_t i = 0; i < 12; ++i)
    if (pitchClasses[i] >= 0.005)
      classes += fmt::format("{}{} {:.0f}%", classes.empty() ? "" : ", ", kNames[i], 100 * pitchClasses[i]);
  // Beats are shown counting from 1, to three decimals, so a third of a beat into the bar reads
  // 1.333.
  for (size_t i = 0; i < onsets.size(); ++i)
    if (onsets[i] >= 0.005)
      positions += fmt::format("{}{:g} {:.0f}%", positions.empty() ? "" : ", ",
                               1 + std::round(1000.0 * static_cast<double>(i) / ONSET_STEPS) / 1000, 100 * onsets[i]);
  return fmt::format(
      "  tempo: {:g} bpm, {} beats a bar\n  pitch classes: {}\n  mean pitch: {:.1f} (MIDI; 60 is C4), range {:g} "
      "semitones\n  notes per beat: {:.2f}\n  onsets by beat in the bar: {}\n",
      bpm, beatsPerBar, classes.empty() ? "none" : classes, meanPitch, pitchRange, notesPerBeat,
      positions.empty() ? "none" : positions);
}

}  // namespace engine
