/*
 * Derives a level's label, assumed life and hit chances from its record, its biome and the tuning;
 * in each function the first matching case wins.
 */
#include "balance_level.h"

namespace balance {

std::string BalanceLevel::KindText() const {
  if (content.IsChest()) return "chest";
  if (content.IsBoss()) return "boss";
  return "monster x" + std::to_string(content.MonsterCount());
}

int AssumedMaxLife(BiomeID biome) {
  const int b = static_cast<int>(biome);
  // Relies on BiomeID values rising along the map, so the latest biome is tested first.
  if (b >= static_cast<int>(BiomeID::Mangrove)) return 10;
  if (b >= static_cast<int>(BiomeID::Swamp)) return 8;
  return 6;
}

float MissChanceOf(const LevelContent& content, const core::CVarList& tuning) {
  if (content.IsBoss()) return 0;
  return content.useDefaultHitChances ? tuning.defaultMissChance : content.missChance;
}

float CriticalChanceOf(const LevelContent& content, const core::CVarList& tuning) {
  if (content.IsBoss()) return 1;
  return content.useDefaultHitChances ? tuning.defaultCriticalChance : content.criticalChance;
}

}  // namespace balance
