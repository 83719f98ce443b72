#pragma once
// What the player has established about one cell: known empty, known filled, or nothing yet.
namespace puzzle {

struct PlayerCellMask {
  bool isKnownAsEmpty = false;
  bool isKnownAsFilled = false;

  constexpr bool IsKnownAsEmpty() const { return isKnownAsEmpty; }
  constexpr bool IsKnownAsFilled() const { return isKnownAsFilled; }
  constexpr bool IsKnown() const { return isKnownAsEmpty || isKnownAsFilled; }
  constexpr void Clear() { isKnownAsEmpty = isKnownAsFilled = false; }
  constexpr void SetKnownAsEmpty() { isKnownAsEmpty = true; }
  constexpr void SetKnownAsFilled() { isKnownAsFilled = true; }
  friend constexpr bool operator==(PlayerCellMask, PlayerCellMask) = default;
};

}  // namespace puzzle
