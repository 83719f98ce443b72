#pragma once
// A level's authored content, read from "Levels/<name>/content": the picture, the opponents,
// the chest rewards and the hit chances.
#include <array>
#include <string>

#include "engine/resources.h"
#include "level/combat/opponents.h"

struct LevelContent {
  // Reads the keys present; false with an error naming `source` when the record is unusable
  // (not an object, or no picture).
  bool ReadFrom(const engine::Json& json, const std::string& source);

  bool IsMonster() const { return !monsterPrefab[0].empty() && !isBoss; }
  bool IsBoss() const { return isBoss; }
  bool IsChest() const { return !IsMonster() && !IsBoss(); }
  LevelKind Kind() const { return IsBoss() ? LevelKind::Boss : IsMonster() ? LevelKind::Monster : LevelKind::Chest; }
  bool HasAttackTimer() const { return (IsMonster() || IsBoss()) && attackTimer[0] > 0; }
  float MissChance() const;
  float CriticalChance() const;
  int MonsterCount() const;

  std::array<std::string, 3> monsterPrefab;  // prefab names, empty when the slot is unused
  std::array<int, 3> monsterLifeWeigth{1, 1, 1};
  std::array<float, 3> attackTimer{10, 10, 10};
  bool isBoss = false;
  std::string levelDesign;  // picture resource path
  std::string animation;    // animation of the finished picture, may be empty
  int chestGoldMin = 0;
  int chestGoldMax = 0;
  bool useDefaultHitChances = true;
  float missChance = 0;
  float criticalChance = 0;
};

// A biome's look: the level background, the sprite under the chest, and the grid colours.
struct BiomeData {
  bool ReadFrom(const engine::Json& json, const std::string& source);
  std::string background;  // sprite resource path
  std::string chestSoil;   // sprite resource path
  engine::Json style;      // the grid style record, read by the grid view
};
