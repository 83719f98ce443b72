#pragma once
// A group placed on a line: its first cell and its length.
namespace puzzle {

struct LineGroup {
  int index = 0;
  int count = 0;

  constexpr LineGroup() = default;
  constexpr LineGroup(int index_, int count_) : index(index_), count(count_) {}
  constexpr bool Contains(int i) const { return index <= i && i < index + count; }
  friend constexpr bool operator==(LineGroup, LineGroup) = default;
};

}  // namespace puzzle
