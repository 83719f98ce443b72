#pragma once
// The note strings of a tune's voices: pitches and chords (`C4`, `F#3+A3`), rests (`r`) and
// ties (`-`), each with an optional `:DURATION` in beats (`0.5`, `1/3`) and `@LEVEL`; bar lines
// (`|`) checked against the bar; repeat groups `( ... )xN` that nest. Drum voices write drum
// letters (drum_kit.h) where pitched voices write pitches.
#include <string>
#include <vector>

#include "engine/audio/tune.h"

namespace engine {

struct NoteStringRules {
  bool drums = false;
  int beatsPerBar = 4;
  int transpose = 0;  // semitones added to every pitch
};

// Reads `text` into notes (in beats from 0) and the beat where it ends. False with `error`
// naming `where` (the file and the voice), the bar or the token at fault.
bool ReadNoteString(const std::string& text, const NoteStringRules& rules, const std::string& where,
                    std::vector<TuneNote>& notes, double& beats, std::string& error);

}  // namespace engine
