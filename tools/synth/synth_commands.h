#pragma once
// The synth tool's commands: render a sound or tune file to WAV with its loudness, and print
// tunes' profiles with the distances between them.
#include <ostream>
#include <string>
#include <vector>

namespace synth_tool {

// 0 when written, 1 when the file could not be read or rendered, with the reason on `err`.
int RenderCommand(const std::string& in, const std::string& out, std::ostream& log, std::ostream& err);
// 0 when every file was profiled, 1 when one could not be read (the others are still shown).
int ProfileCommand(const std::vector<std::string>& files, std::ostream& log, std::ostream& err);

// What a recording holds (a 16-bit PCM WAV, such as the game's --audio-out): its length, peak,
// loudness, the samples at full scale, the loudness of each `window` seconds and the longest
// stretch quieter than `silenceDbfs`. 0 when measured, 1 when the file is no such WAV.
int MeasureCommand(const std::string& file, double window, double silenceDbfs, std::ostream& log, std::ostream& err);

}  // namespace synth_tool
