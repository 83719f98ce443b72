#pragma once
// A tune as read from its JSON (tune_reader.h): tempo, loop, instruments and voices, each
// voice a list of notes in beats. Plain data, so tests, the renderer and the profile all work
// from the same thing. The note-string format is in docs/content-formats-audio.md.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/instrument.h"

namespace engine {

struct TuneNote {
  double beat = 0;   // when it starts, in beats from the start of the tune
  double beats = 1;  // how long it is held (ties included)
  float level = 1;   // the note's @LEVEL
  // Pitched voices: MIDI key numbers (C4 = 60, A4 = 69), transpose applied; one for a single
  // note, more for a chord. Drum voices: drum letters.
  std::vector<int> keys;
};

struct TuneVoice {
  bool drums = false;
  std::string instrument;  // pitched voices: a key of Tune::instruments
  float volume = 0.3f;
  float pan = 0;  // -1 left to 1 right
  int transpose = 0;
  std::vector<TuneNote> notes;
  double beats = 0;  // where the voice's note string ends
};

struct Tune {
  std::string source;  // the file, for messages
  float bpm = 120;
  int beatsPerBar = 4;
  double length = 0;     // beats
  double loopStart = 0;  // beats
  float volume = 1;
  std::map<std::string, Instrument> instruments;
  std::map<char, Instrument> kit;  // replacements of built-in drums
  std::vector<TuneVoice> voices;

  double SecondsPerBeat() const { return 60.0 / bpm; }
  double LengthSeconds() const { return length * SecondsPerBeat(); }
  double LoopStartSeconds() const { return loopStart * SecondsPerBeat(); }
};

}  // namespace engine
