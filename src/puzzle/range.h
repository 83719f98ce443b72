#pragma once
// A half-open interval [begin, end) of cell indices along a line: the place of one group.
namespace puzzle {

struct Range {
  int begin = 0;
  int end = 0;

  constexpr Range() = default;
  constexpr Range(int begin_, int end_) : begin(begin_), end(end_) {}
  constexpr int Count() const { return end - begin; }
  constexpr bool Contains(int i) const { return begin <= i && i < end; }
  friend constexpr bool operator==(Range, Range) = default;
};

}  // namespace puzzle
