#pragma once
// The last actions entered, with their times, to recognise short sequences of inputs.
#include <initializer_list>
#include <span>

#include "input/ring_buffer.h"

struct InputHistory {
  struct Log {
    int inputID = 0;
    float time = 0;
    friend bool operator==(const Log&, const Log&) = default;
  };

  explicit InputHistory(int capacity = 16) : buffer(capacity) {}

  void Push(int value, float time) { buffer.Push(Log{value, time}); }
  void Clear() { buffer.Clear(); }
  // The newest entries, oldest first, are exactly `ids`; an empty list always matches.
  bool FinishWith(std::span<const int> ids) const;
  bool FinishWith(std::initializer_list<int> ids) const {
    return FinishWith(std::span<const int>(ids.begin(), ids.size()));
  }

  Zuvo::RingBuffer<Log> buffer;
};
