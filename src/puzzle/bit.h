#pragma once
// Bit operations on the 32-bit masks that hold one line's established cells. A position is
// always taken modulo 32, so position 32 is position 0: lines longer than 32 cells do not fit.
// The in-place operations take a pointer so that they never collide with the value-returning
// Set overload.
#include <cstdint>

namespace puzzle {

class Bit {
 public:
  static constexpr uint32_t Mask(int index) { return 1u << (static_cast<unsigned>(index) & 31u); }

  static constexpr uint32_t Set(uint32_t value, int index) { return value | Mask(index); }
  static constexpr void Set(uint32_t* value, int index) { *value |= Mask(index); }
  static constexpr void Unset(uint32_t* value, int index) { *value &= ~Mask(index); }
  static constexpr bool IsSet(uint32_t value, int index) { return (value & Mask(index)) != 0; }
  // Whether every bit from `start` to `start + count - 1` is set; true for a count of 0 or less.
  static constexpr bool IsRangeSet(uint32_t value, int start, int count) {
    for (int i = 0; i < count; ++i)
      if (!IsSet(value, start + i)) return false;
    return true;
  }
  static constexpr void SetAll(uint32_t* value) { *value = 0xFFFFFFFFu; }
};

}  // namespace puzzle
