#pragma once
// The game's log: three levels, "{0}" placeholders, and sinks that tests capture.
#include <fmt/args.h>
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  // Texts use positional placeholders: Log::Info("Loaded global scene ({0} ms).", ms).
  template <class... A>
  static void Info(std::string_view format, A&&... args) {
    Write(LogLevel::Info, Format(format, args...));
  }
  template <class... A>
  static void Warning(std::string_view format, A&&... args) {
    Write(LogLevel::Warning, Format(format, args...));
  }
  template <class... A>
  static void Error(std::string_view format, A&&... args) {
    Write(LogLevel::Error, Format(format, args...));
  }

  static void Write(LogLevel level, std::string text);

  // A sink receives every entry; returns a handle for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int handle);
  // The console sink (stderr) is on by default; tests and the headless runner may turn it off.
  static void SetConsoleEnabled(bool enabled);
  // The last warnings and errors, kept for the headless runner's dump.
  static const std::vector<LogEntry>& RecentProblems();
  static void Reset();

  template <class... A>
  static std::string Format(std::string_view format, A&&... args) {
    if constexpr (sizeof...(A) == 0) {
      return std::string(format);
    } else {
      try {
        return fmt::format(fmt::runtime(format), args...);
      } catch (const fmt::format_error&) {
        return std::string(format);
      }
    }
  }
};

// Captures every log entry while alive; the tool of choice for tests that expect an error.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogEntry>& Entries() const { return _entries; }
  bool Contains(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { _entries.clear(); }

 private:
  int _handle;
  std::vector<LogEntry> _entries;
};

}  // namespace engine
