#pragma once
#include <optional>
#include <string_view>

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

// The enumeration name ("Thunder"), as dumps and play scripts write it.
inline const char* ItemName(ItemID id) {
  static const char* const names[] = {"None", "HeartHalf", "Heart", "Ice", "Fire", "Thunder", "AdditionalHeart"};
  const int i = static_cast<int>(id);
  return i >= 0 && i <= 6 ? names[i] : "None";
}

// The item of that enumeration name, as the map file names quest rewards.
inline std::optional<ItemID> ItemFromName(std::string_view name) {
  for (int i = 0; i <= 6; ++i)
    if (name == ItemName(static_cast<ItemID>(i))) return static_cast<ItemID>(i);
  return std::nullopt;
}
