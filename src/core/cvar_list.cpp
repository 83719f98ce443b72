#include "core/cvar_list.h"

#include <memory>

#include "base/static_state.h"
#include "engine/log.h"

namespace core {

namespace {
std::unique_ptr<CVarList>& Instance() {
  static std::unique_ptr<CVarList> instance;
  return instance;
}

// Each reader takes the field when it has the right shape and reports it otherwise.
struct FieldReader {
  const engine::Json& json;
  const std::string& source;

  template <class T>
  void Number(const char* key, T& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_number()) return Bad(key, "a number");
    out = it->template get<T>();
  }
  void Floats(const char* key, std::array<float, 4>& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array() || it->size() != 4) return Bad(key, "an array of 4 numbers");
    for (size_t i = 0; i < 4; ++i) {
      if (!(*it)[i].is_number()) return Bad(key, "an array of 4 numbers");
      out[i] = (*it)[i].get<float>();
    }
  }
  // A colour is "#rrggbb[aa]" or [r, g, b, a] in 0..1.
  void Colour(const char* key, engine::Color& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (it->is_string()) {
      if (!engine::Color::FromHex(it->get<std::string>().c_str(), out)) Bad(key, "a colour");
      return;
    }
    if (it->is_array() && it->size() == 4) {
      float c[4];
      for (size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return Bad(key, "a colour");
        c[i] = (*it)[i].get<float>();
      }
      out = {c[0], c[1], c[2], c[3]};
      return;
    }
    Bad(key, "a colour");
  }
  void Bad(const char* key, const char* expected) {
    engine::Log::Error("{0}: \"{1}\" must be {2}; keeping its default.", source, key, expected);
  }
};
}  // namespace

CVarList* CVarList::Get() {
  auto& instance = Instance();
  if (!instance) {
    instance = std::make_unique<CVarList>();
    const std::string source = std::string(ASSET_NAME) + ".json";
    auto json = engine::Resources::LoadJson(ASSET_NAME);
    if (!json) {
      if (!engine::Resources::Exists(ASSET_NAME, ".json"))
        engine::Log::Error("Tuning file {0} is missing; using the default tuning.", source);
      // A malformed file has already been reported by the resource loader.
    } else {
      instance->ReadFrom(*json, source);
    }
  }
  return instance.get();
}

void CVarList::Reset() { Instance().reset(); }

int CVarList::IndexFromGridWidth(int gridWidth) {
  switch (gridWidth) {
    case 5: return 0;
    case 10: return 1;
    case 15: return 2;
    case 20: return 3;
    default: return 0;
  }
}

bool CVarList::ReadFrom(const engine::Json& json, const std::string& source) {
  if (!json.is_object()) {
    engine::Log::Error("{0}: expected an object of tuning values; using the default tuning.", source);
    return false;
  }
  FieldReader r{json, source};
  r.Number("initialGold", initialGold);
  r.Number("monsterDamage", monsterDamage);
  r.Number("maxDropPerLevel", maxDropPerLevel);
  r.Floats("noDropBeforeTime", noDropBeforeTime);
  r.Number("dropPeriod", dropPeriod);
  r.Number("dropChanceEachPeriod", dropChanceEachPeriod);
  r.Floats("dropLifeTime", dropLifeTime);
  r.Number("dropBlinkTime", dropBlinkTime);
  r.Colour("gridNumberColor", gridNumberColor);
  r.Colour("gridNumberColorDone", gridNumberColorDone);
  r.Colour("gridNumberColorSelected", gridNumberColorSelected);
  r.Colour("gridNumberColorDoneSelected", gridNumberColorDoneSelected);
  r.Colour("gridSideColorSelected", gridSideColorSelected);
  r.Number("winAnimDelay", winAnimDelay);
  r.Colour("winAnimGridLineColor", winAnimGridLineColor);
  r.Number("bossPercentAttackLostOnHit", bossPercentAttackLostOnHit);
  r.Number("bossSpecialAttackChance", bossSpecialAttackChance);
  r.Number("specialProjectileDuration", specialProjectileDuration);
  r.Colour("backgroundMonstersColor", backgroundMonstersColor);
  r.Number("backgroundMonstersScale", backgroundMonstersScale);
  r.Number("fontMonsterScale", fontMonsterScale);
  r.Number("defaultMissChance", defaultMissChance);
  r.Number("defaultCriticalChance", defaultCriticalChance);
  r.Number("chestMaxPenalty", chestMaxPenalty);
  return true;
}

}  // namespace core

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kCVarListState{"CVarList", base::StaticState::GAME, [] { core::CVarList::Reset(); }};
