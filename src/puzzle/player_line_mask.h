#pragma once
// What the player has established about one line, cell i at bit i: one mask of cells known
// empty and one of cells known filled.
#include <cstdint>

#include "puzzle/bit.h"
#include "puzzle/player_cell_mask.h"

namespace puzzle {

struct PlayerLineMask {
  uint32_t emptyCellsBits = 0;
  uint32_t filledCellsBits = 0;

  constexpr void Reset() { emptyCellsBits = filledCellsBits = 0; }
  constexpr void SetEmpty(int i) { Bit::Set(&emptyCellsBits, i); }
  constexpr void SetFilled(int i) { Bit::Set(&filledCellsBits, i); }
  constexpr bool CellCanBeEmpty(int i) const { return !Bit::IsSet(filledCellsBits, i); }
  constexpr bool CellCanBeFilled(int i) const { return !Bit::IsSet(emptyCellsBits, i); }
  constexpr bool IsKnown(int i) const { return Bit::IsSet(emptyCellsBits | filledCellsBits, i); }
  constexpr void Set(int i, PlayerCellMask m) {
    if (m.IsKnownAsEmpty())
      SetEmpty(i);
    else if (m.IsKnownAsFilled())
      SetFilled(i);
  }
  friend constexpr bool operator==(PlayerLineMask, PlayerLineMask) = default;
};

}  // namespace puzzle
