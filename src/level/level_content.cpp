#include "level/level_content.h"

#include "core/cvar_list.h"
#include "engine/json_fields.h"
#include "engine/log.h"

bool LevelContent::ReadFrom(const engine::Json& j, const std::string& source) {
  if (!j.is_object()) {
    engine::Log::Error("{0}: expected an object.", source);
    return false;
  }
  // Gold stays within what the save can hold, so winning a chest can never overflow it.
  constexpr int kMostGold = 99999;
  engine::JsonFields r(j, source);
  r.String("monsterPrefab", monsterPrefab[0]);
  r.String("monsterPrefab2", monsterPrefab[1]);
  r.String("monsterPrefab3", monsterPrefab[2]);
  r.Int("monsterLifeWeigth", monsterLifeWeigth[0], 0, 1000);
  r.Int("monsterLifeWeigth2", monsterLifeWeigth[1], 0, 1000);
  r.Int("monsterLifeWeigth3", monsterLifeWeigth[2], 0, 1000);
  r.Float("attackTimer", attackTimer[0], 0, 3600);
  r.Float("attackTimer2", attackTimer[1], 0, 3600);
  r.Float("attackTimer3", attackTimer[2], 0, 3600);
  r.Bool("isBoss", isBoss);
  r.String("levelDesign", levelDesign);
  r.String("animation", animation);
  // 0 and below pay nothing on a replay; -1 and -2 show the sirens' curse and blessing instead.
  r.Int("chestGoldMin", chestGoldMin, -2, kMostGold);
  r.Int("chestGoldMax", chestGoldMax, 0, kMostGold);
  r.Bool("useDefaultHitChances", useDefaultHitChances);
  r.Float("missChance", missChance, 0, 1);
  r.Float("criticalChance", criticalChance, 0, 1);
  if (levelDesign.empty()) {
    engine::Log::Error("{0}: no \"levelDesign\" picture.", source);
    return false;
  }
  return true;
}

float LevelContent::MissChance() const {
  if (IsBoss()) return 0;
  return useDefaultHitChances ? core::CVarList::Get()->defaultMissChance : missChance;
}

float LevelContent::CriticalChance() const {
  if (IsBoss()) return 1;
  return useDefaultHitChances ? core::CVarList::Get()->defaultCriticalChance : criticalChance;
}

int LevelContent::MonsterCount() const {
  int n = 0;
  for (const std::string& m : monsterPrefab) n += m.empty() ? 0 : 1;
  return n;
}

bool BiomeData::ReadFrom(const engine::Json& j, const std::string& source) {
  if (!j.is_object()) {
    engine::Log::Error("{0}: expected an object.", source);
    return false;
  }
  engine::JsonFields r(j, source);
  r.String("background", background);
  r.String("chestSoil", chestSoil);
  if (auto it = j.find("style"); it != j.end()) style = *it;
  if (!style.is_object()) {
    engine::Log::Error("{0}: no grid \"style\".", source);
    return false;
  }
  return true;
}
