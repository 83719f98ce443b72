#pragma once
// The game's tuning values, read from the "Tweak" resource (content/Tweak.json). A field the
// file leaves out keeps its default below; a missing or unreadable file is one logged error and
// every value keeps its default, so the game always has a tuning to read.
#include <array>
#include <string>

#include "engine/math.h"
#include "engine/resources.h"

namespace core {

class CVarList {
 public:
  static constexpr const char* ASSET_NAME = "Tweak";

  // Loads "Tweak" on first use and keeps it.
  static CVarList* Get();
  // Forgets the loaded values, so the next Get() reads the resource again (tests).
  static void Reset();

  static int IndexFromGridWidth(int gridWidth);
  float GetNoDropBeforeTime(int gridWidth) const { return noDropBeforeTime[IndexFromGridWidth(gridWidth)]; }
  float GetDropLifeTime(int gridWidth) const { return dropLifeTime[IndexFromGridWidth(gridWidth)]; }

  // Reads the fields present in `json`; false (and the defaults kept) when it is not an object.
  bool ReadFrom(const engine::Json& json, const std::string& sourceName);

  int initialGold = 30;
  int monsterDamage = 1;
  int maxDropPerLevel = 3;
  std::array<float, 4> noDropBeforeTime{20, 20, 20, 20};
  float dropPeriod = 5;
  float dropChanceEachPeriod = 0.2f;
  std::array<float, 4> dropLifeTime{10, 10, 10, 10};
  float dropBlinkTime = 8;
  engine::Color gridNumberColor{0, 0, 0, 1};
  engine::Color gridNumberColorDone{0, 0, 0, 0.4f};
  engine::Color gridNumberColorSelected{0, 0, 0, 1};
  engine::Color gridNumberColorDoneSelected{0, 0, 0, 0.5f};
  engine::Color gridSideColorSelected{1, 1, 1, 1};
  float winAnimDelay = 1;
  engine::Color winAnimGridLineColor{0, 0, 0, 1};
  float bossPercentAttackLostOnHit = 0.5f;
  float bossSpecialAttackChance = 0.2f;
  float specialProjectileDuration = 0.3f;
  engine::Color backgroundMonstersColor{0.6f, 0.6f, 0.6f, 1};
  float backgroundMonstersScale = 0.7f;
  float fontMonsterScale = 0.8f;
  float defaultMissChance = 0.1f;
  float defaultCriticalChance = 0.05f;
  int chestMaxPenalty = 10;
};

}  // namespace core
