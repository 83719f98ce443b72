#pragma once
// The built-in drum kit of the tunes' drum voices: each drum letter is a small patch of one to
// a few tones and noise bursts. A tune's "kit" may replace any of them with an instrument.
#include <string>
#include <vector>

#include "engine/audio/instrument.h"

namespace engine {

struct DrumLayer {
  Instrument sound;
  float hz = 440;        // pitch, or for noise how often it changes
  float hzEnd = 0;       // falls or rises to this over `seconds`; 0: stays
  float start = 0;       // seconds after the hit
  float seconds = 0.1f;  // held time; the instrument's release follows
  float level = 1;
};

struct DrumPatch {
  std::vector<DrumLayer> layers;
  // When the written note's duration sets how long the drum rings (a kit instrument); the
  // built-in drums ring for their own time whatever is written.
  bool heldAsWritten = false;
};

class DrumKit {
 public:
  // k kick, s snare, h closed hat, o open hat, c clap, t low tom, m high tom, w woodblock,
  // x shaker, g guiro, d water drop, b bell, p timpani.
  static constexpr const char* LETTERS = "kshoctmwxgdbp";
  static bool IsDrum(char letter);
  // The built-in patch of a drum letter (an empty patch for anything else).
  static const DrumPatch& BuiltIn(char letter);
  // A tune's replacement for a drum: its instrument, at the built-in drum's pitch, held for
  // the written duration.
  static DrumPatch FromInstrument(char letter, const Instrument& instrument);
  // Seconds a hit of `patch` held for `written` seconds is heard, echo included.
  static float Seconds(const DrumPatch& patch, float written);
};

}  // namespace engine
