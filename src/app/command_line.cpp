#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

namespace app {

namespace {
template <class T>
bool WholeNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}
}  // namespace

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!WholeNumber(std::string_view(text).substr(0, x), w) || !WholeNumber(std::string_view(text).substr(x + 1), h))
    return false;
  if (w < 320 || h < 240 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

bool ParseSeed(const std::string& text, uint64_t& seed) {
  // from_chars takes no sign for unsigned types, so "-1" is refused rather than wrapped.
  return WholeNumber(std::string_view(text), seed);
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine o;
  std::string size = "1920x1080", seed = "1";
  CLI::App cli{"Nonoquest, a nonogram adventure", "nonoquest"};
  cli.add_flag("--headless", o.headless, "No window and no sound device; draws off-screen");
  cli.add_option("--script", o.script, "Run a play script, then quit");
  cli.add_option("--shots", o.shots, "Where a script's shots are written");
  // Range alone lets NaN through (every comparison with it is false); the step must be a number.
  cli.add_option("--dt", o.dt, "Fixed frame step of a script run, in seconds")
      ->check(CLI::Validator(
          [](std::string& text) {
            double v = 0;
            const char* end = text.data() + text.size();
            auto [p, ec] = std::from_chars(text.data(), end, v);
            if (ec != std::errc() || p != end || !std::isfinite(v) || v < 0.001 || v > 0.1)
              return std::string("a number of seconds from 0.001 to 0.1");
            return std::string();
          },
          "SECONDS in 0.001..0.1"));
  cli.add_option("--seed", seed, "Seed of the random streams");
  cli.add_option("--data-dir", o.dataDir, "The save folder");
  cli.add_flag("--fresh-data", o.freshData, "Empty the save folder (given with --data-dir) before starting");
  cli.add_option("--content", o.content, "The content folder")->check(CLI::ExistingDirectory);
  cli.add_option("--size", size, "Window or off-screen size, WxH");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
  cli.add_option("--level", o.level, "Development builds: open a level directly");
  cli.add_option("--language", o.language, "Start in this language (a file name in Localization/, e.g. korean)");
  cli.add_option("--puzzle", o.puzzle, "Play a puzzle file of your own (any format the puzzle tool reads)");
  cli.add_flag("--version", o.version, "Print the version");
  cli.add_flag("--draw-every-frame", o.drawEveryFrame, "Headless scripts: draw every frame, not only the shots");
  cli.add_option("--audio-out", o.audioOut, "Headless: write the sound, in game time, to this WAV file");

  CommandLineResult result;
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.message = cli.help();
    return result;
  } catch (const CLI::CallForAllHelp&) {
    result.message = cli.help("", CLI::AppFormatMode::All);
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitStatus = 2;
    result.message = e.what();
    return result;
  }
  auto refuse = [&result](std::string message) {
    result.exitStatus = 2;
    result.message = std::move(message);
    return result;
  };
  if (!ParseWindowSize(size, o.width, o.height))
    return refuse("--size: expected WxH between 320x240 and 16384x16384, got \"" + size + "\"");
  if (!ParseSeed(seed, o.seed))
    return refuse("--seed: expected a whole number from 0 to 18446744073709551615, got \"" + seed + "\"");
  if (o.freshData && o.dataDir.empty())
    return refuse("--fresh-data empties the folder given with --data-dir; give one");
  // In a window the sound goes to the device as it plays, not in game time.
  if (!o.audioOut.empty() && !o.headless)
    return refuse("--audio-out writes the sound of a headless run; add --headless");
  result.options = o;
  return result;
}

}  // namespace app
