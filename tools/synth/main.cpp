// nonoquest-synth: renders the game's synthesizer sounds and tunes to WAV files with their
// loudness, and profiles tunes to show how far apart they are.
#include <CLI/CLI.hpp>
#include <iostream>

#include "synth_commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Renders synthesizer sounds and tunes (JSON) to WAV and profiles tunes."};
  app.require_subcommand(1);
  std::string in, out;
  std::vector<std::string> files;
  CLI::App* render = app.add_subcommand("render", "Render IN.json to OUT.wav (16-bit PCM) and print its loudness");
  render->add_option("IN", in, "A sound effect or tune file")->required();
  render->add_option("OUT", out, "The WAV file to write")->required();
  CLI::App* profile = app.add_subcommand("profile", "Print each tune's profile and the distances between them");
  profile->add_option("FILES", files, "Tune files")->required();
  std::string wav;
  double window = 1, silence = -60;
  CLI::App* measure = app.add_subcommand("measure", "Measure a 16-bit PCM WAV: peak, loudness, quiet stretches");
  measure->add_option("FILE", wav, "The WAV file (for example the game's --audio-out)")->required();
  measure->add_option("--window", window, "Seconds per line of loudness (default 1)")->check(CLI::Range(0.01, 3600.0));
  measure->add_option("--silence", silence, "Below this level (dBFS) counts as quiet (default -60)")
      ->check(CLI::Range(-120.0, 0.0));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (render->parsed()) return synth_tool::RenderCommand(in, out, std::cout, std::cerr);
  if (measure->parsed()) return synth_tool::MeasureCommand(wav, window, silence, std::cout, std::cerr);
  return synth_tool::ProfileCommand(files, std::cout, std::cerr);
}
