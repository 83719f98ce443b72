#include "puzzle/puzzle_log.h"

#include <cstdio>

#include "base/static_state.h"

namespace puzzle {

namespace {
void WriteToStderr(PuzzleLogLevel level, const std::string& text) {
  const char* tag = level == PuzzleLogLevel::Error ? "error" : level == PuzzleLogLevel::Warning ? "warning" : "info";
  std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
}

PuzzleLog::Sink& CurrentSink() {
  static PuzzleLog::Sink sink = WriteToStderr;
  return sink;
}
}  // namespace

void PuzzleLog::SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr); }
void PuzzleLog::Write(PuzzleLogLevel level, const std::string& text) { CurrentSink()(level, text); }
void PuzzleLog::Reset() { CurrentSink() = WriteToStderr; }

}  // namespace puzzle

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kPuzzleLogState{"PuzzleLog", base::StaticState::PUZZLE,
                                                             [] { puzzle::PuzzleLog::Reset(); }};
