#include "level/level_content.h"

#include "core/cvar_list.h"
#include "engine/log.h"

namespace {
// Reads one key when it has the expected type; reports it and keeps the default otherwise.
struct Reader {
  const engine::Json& j;
  const std::string& source;
  template <class T>
  void Get(const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
      out = it->template get<T>();
    } catch (const engine::Json::exception&) {
      engine::Log::Error("{0}: \"{1}\" has the wrong type; keeping its default.", source, key);
    }
  }
};
}  // namespace

bool LevelContent::ReadFrom(const engine::Json& j, const std::string& source) {
  if (!j.is_object()) {
    engine::Log::Error("{0}: expected an object.", source);
    return false;
  }
  Reader r{j, source};
  r.Get("monsterPrefab", monsterPrefab[0]);
  r.Get("monsterPrefab2", monsterPrefab[1]);
  r.Get("monsterPrefab3", monsterPrefab[2]);
  r.Get("monsterLifeWeigth", monsterLifeWeigth[0]);
  r.Get("monsterLifeWeigth2", monsterLifeWeigth[1]);
  r.Get("monsterLifeWeigth3", monsterLifeWeigth[2]);
  r.Get("attackTimer", attackTimer[0]);
  r.Get("attackTimer2", attackTimer[1]);
  r.Get("attackTimer3", attackTimer[2]);
  r.Get("isBoss", isBoss);
  r.Get("levelDesign", levelDesign);
  r.Get("animation", animation);
  r.Get("chestGoldMin", chestGoldMin);
  r.Get("chestGoldMax", chestGoldMax);
  r.Get("useDefaultHitChances", useDefaultHitChances);
  r.Get("missChance", missChance);
  r.Get("criticalChance", criticalChance);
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
  Reader r{j, source};
  r.Get("background", background);
  r.Get("chestSoil", chestSoil);
  if (auto it = j.find("style"); it != j.end()) style = *it;
  if (!style.is_object()) {
    engine::Log::Error("{0}: no grid \"style\".", source);
    return false;
  }
  return true;
}
