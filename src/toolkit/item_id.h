#pragma once
// The items that drop on the grid, fill the inventory and are sold in shops; stored as their
// integer values.
enum class ItemID {
  None = 0,
  HeartHalf = 1,
  Heart = 2,
  Ice = 3,
  Fire = 4,
  Thunder = 5,
  AdditionalHeart = 6,
};
