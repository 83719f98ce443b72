#pragma once
// Line masks: bit i stands for cell i of a line.

namespace puzzle {

// Every cell covered by a group of `size` cells starting at one of the bits of `starts`: the
// starts smeared `size` cells on, in doubling steps.
template <class Bits>
Bits GroupCover(Bits starts, int size) {
  Bits cover = starts;
  int have = 1;
  while (have * 2 <= size) {
    cover |= cover << have;
    have *= 2;
  }
  if (have < size) cover |= cover << (size - have);
  return cover;
}

}  // namespace puzzle
