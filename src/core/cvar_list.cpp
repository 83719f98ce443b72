#include "core/cvar_list.h"

#include <memory>

#include "base/static_state.h"
#include "engine/json_fields.h"
#include "engine/log.h"

namespace core {

namespace {
std::unique_ptr<CVarList>& Instance() {
  static std::unique_ptr<CVarList> instance;
  return instance;
}

// Numbers go through the shared range-checked field reader; the arrays and colours add their
// shapes on top of it. A refused field keeps its default, with one error naming it.
struct FieldReader {
  engine::JsonFields fields;

  void Int(const char* key, int& out, int min, int max) { fields.Int(key, out, min, max); }
  void Float(const char* key, float& out, float min, float max) { fields.Float(key, out, min, max); }
  void Floats(const char* key, std::array<float, 4>& out, float min, float max) {
    const engine::Json* v = fields.Find(key);
    if (!v) return;
    std::array<float, 4> read{};
    bool ok = v->is_array() && v->size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = engine::JsonToFloat((*v)[i], min, max, read[i]);
    if (!ok) return fields.Refuse(key, "an array of 4 numbers from " + engine::Log::Format("{0} to {1}", min, max));
    out = read;
  }
  // A colour is "#rrggbb[aa]" or [r, g, b, a] in 0..1.
  void Colour(const char* key, engine::Color& out) {
    const engine::Json* v = fields.Find(key);
    if (!v) return;
    if (v->is_string()) {
      if (!engine::Color::FromHex(v->get<std::string>().c_str(), out)) fields.Refuse(key, "a colour");
      return;
    }
    float c[4];
    bool ok = v->is_array() && v->size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = engine::JsonToFloat((*v)[i], 0, 1, c[i]);
    if (!ok) return fields.Refuse(key, "a colour");
    out = {c[0], c[1], c[2], c[3]};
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
  // The ranges are what the game can play with: no negative counts or times, chances in 0..1,
  // gold within what the save can hold.
  FieldReader r{engine::JsonFields(json, source)};
  constexpr float kLongest = 3600;  // seconds
  r.Int("initialGold", initialGold, 0, 99999);
  r.Int("monsterDamage", monsterDamage, 0, 1000);
  r.Int("maxDropPerLevel", maxDropPerLevel, 0, 1000);
  r.Floats("noDropBeforeTime", noDropBeforeTime, 0, kLongest);
  r.Float("dropPeriod", dropPeriod, 0.01f, kLongest);
  r.Float("dropChanceEachPeriod", dropChanceEachPeriod, 0, 1);
  r.Floats("dropLifeTime", dropLifeTime, 0, kLongest);
  r.Float("dropBlinkTime", dropBlinkTime, 0, kLongest);
  r.Colour("gridNumberColor", gridNumberColor);
  r.Colour("gridNumberColorDone", gridNumberColorDone);
  r.Colour("gridNumberColorSelected", gridNumberColorSelected);
  r.Colour("gridNumberColorDoneSelected", gridNumberColorDoneSelected);
  r.Colour("gridSideColorSelected", gridSideColorSelected);
  r.Float("winAnimDelay", winAnimDelay, 0, 60);
  r.Colour("winAnimGridLineColor", winAnimGridLineColor);
  r.Float("bossPercentAttackLostOnHit", bossPercentAttackLostOnHit, 0, 1);
  r.Float("bossSpecialAttackChance", bossSpecialAttackChance, 0, 1);
  r.Float("specialProjectileDuration", specialProjectileDuration, 0, 60);
  r.Colour("backgroundMonstersColor", backgroundMonstersColor);
  r.Float("backgroundMonstersScale", backgroundMonstersScale, 0, 10);
  r.Float("fontMonsterScale", fontMonsterScale, 0, 10);
  r.Float("defaultMissChance", defaultMissChance, 0, 1);
  r.Float("defaultCriticalChance", defaultCriticalChance, 0, 1);
  r.Int("chestMaxPenalty", chestMaxPenalty, 0, 99999);
  return true;
}

}  // namespace core

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kCVarListState{"CVarList", base::StaticState::GAME,
                                                            [] { core::CVarList::Reset(); }};
