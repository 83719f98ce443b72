#include "engine/log.h"

#include <cstdio>
#include <map>

#include "base/static_state.h"

namespace engine {

namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextHandle = 1;
  bool console = true;
  std::vector<LogEntry> recent;
};
LogState& State() {
  static LogState state;
  return state;
}
constexpr size_t kRecentProblems = 16;
}  // namespace

void Log::Write(LogLevel level, std::string text) {
  LogState& s = State();
  LogEntry entry{level, std::move(text)};
  if (s.console) {
    static const char* const prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], entry.text.c_str());
  }
  if (level != LogLevel::Info) {
    if (s.recent.size() >= kRecentProblems) s.recent.erase(s.recent.begin());
    s.recent.push_back(entry);
  }
  // Sinks may remove themselves while called; walk a copy of the handles.
  std::vector<int> handles;
  handles.reserve(s.sinks.size());
  for (auto& [h, _] : s.sinks) handles.push_back(h);
  for (int h : handles) {
    auto it = s.sinks.find(h);
    if (it != s.sinks.end()) it->second(entry);
  }
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  const int h = s.nextHandle++;
  s.sinks.emplace(h, std::move(sink));
  return h;
}

void Log::RemoveSink(int handle) { State().sinks.erase(handle); }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
const std::vector<LogEntry>& Log::RecentProblems() { return State().recent; }
void Log::Reset() { State().recent.clear(); }

LogCapture::LogCapture() : _handle(Log::AddSink([this](const LogEntry& e) { _entries.push_back(e); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(_handle); }

bool LogCapture::Contains(std::string_view text) const {
  for (const LogEntry& e : _entries)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const LogEntry& e : _entries) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kLogState{"Log", base::StaticState::LOG, [] { engine::Log::Reset(); }};
