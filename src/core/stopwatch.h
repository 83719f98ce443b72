#pragma once
// Elapsed wall-clock milliseconds, for the start-up and state-change logs.
#include <chrono>
#include <cstdint>

namespace core {

class Stopwatch {
 public:
  void Restart() {
    _start = Clock::now();
    _running = true;
  }
  void Stop() {
    if (_running) _stopped = Clock::now();
    _running = false;
  }
  int64_t ElapsedMilliseconds() const {
    const auto end = _running ? Clock::now() : _stopped;
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - _start).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
  Clock::time_point _stopped = _start;
  bool _running = false;
};

}  // namespace core
