#pragma once
// The game's command line. Every value is checked whole before the game starts: a number must
// be all digits (or a finite decimal) within its range, a size exactly WxH, a script a regular
// file; anything else is refused with a message naming the option.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  std::string script;
  std::string shots;
  double dt = 1.0 / 60.0;
  uint64_t seed = 1;
  std::string dataDir;
  bool freshData = false;
  std::string content;
  int width = 1920;
  int height = 1080;
  bool fullscreen = false;
  std::string level;
  std::string language;  // a language file's name ("korean"); checked against the content at start
  std::string puzzle;    // a player's own puzzle file, played instead of the title
  bool version = false;
  bool drawEveryFrame = false;
  std::string audioOut;  // headless: the WAV file the mix is written to, in game time
};

struct CommandLineResult {
  std::optional<CommandLine> options;  // set when the game should start
  int exitStatus = 0;                  // otherwise: 0 after --help, 2 for a refused command line
  std::string message;                 // what to print (help, or what was refused)
};

// Parses the arguments after the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// "WxH" exactly, each within 320x240..16384x16384.
bool ParseWindowSize(const std::string& text, int& width, int& height);
// A decimal seed, all digits, within 0..2^64-1.
bool ParseSeed(const std::string& text, uint64_t& seed);

}  // namespace app
