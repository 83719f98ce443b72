#pragma once
// What every reader of outside data promises, checked on each fuzz input: nothing throws out of
// it (an escaping exception ends the fuzzer with a report), and every error it logs names the
// file it read and is valid UTF-8. A broken promise aborts, so libFuzzer keeps the input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/resources.h"

namespace fuzz {

// Watches the log while alive; the console stays quiet so the fuzzer runs at full speed.
class ReaderChecks {
 public:
  explicit ReaderChecks(std::string fileName) : _fileName(std::move(fileName)) {
    engine::Log::SetConsoleEnabled(false);
    _sink = engine::Log::AddSink([this](const engine::LogEntry& e) { Check(e); });
  }
  ~ReaderChecks() {
    engine::Log::RemoveSink(_sink);
    engine::Log::Reset();
  }
  ReaderChecks(const ReaderChecks&) = delete;
  ReaderChecks& operator=(const ReaderChecks&) = delete;
  int Errors() const { return _errors; }

 private:
  void Check(const engine::LogEntry& e) {
    if (e.level == engine::LogLevel::Error) ++_errors;
    if (e.level != engine::LogLevel::Info && e.text.find(_fileName) == std::string::npos) std::abort();
    try {
      (void)engine::Json(e.text).dump();  // throws on invalid UTF-8
    } catch (const engine::Json::exception&) {
      std::abort();
    }
  }
  std::string _fileName;
  int _sink = 0;
  int _errors = 0;
};

// A folder of the system's temporary space for the readers that read from disk, removed when
// the fuzzer exits.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path().string() + "/nonoquest-fuzz-" + name + "-" +
             std::to_string(::getpid())) {
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string path;
};

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
