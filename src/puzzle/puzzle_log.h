#pragma once
// Where the puzzle model reports problems. The puzzle code cannot use the engine's log, so the
// game routes this sink to it at start-up; the default writes to stderr. Reset() restores it.
#include <functional>
#include <string>

namespace puzzle {

enum class PuzzleLogLevel { Info, Warning, Error };

class PuzzleLog {
 public:
  using Sink = std::function<void(PuzzleLogLevel, const std::string&)>;

  static void SetSink(Sink sink);
  static void Write(PuzzleLogLevel level, const std::string& text);
  static void Info(const std::string& text) { Write(PuzzleLogLevel::Info, text); }
  static void Error(const std::string& text) { Write(PuzzleLogLevel::Error, text); }
  static void Reset();
};

}  // namespace puzzle
