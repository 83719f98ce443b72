#include "achievements/achievements.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "achievements/achievement_record.h"
#include "base/static_state.h"
#include "engine/log.h"
#include "persistence/save.h"
#include "toolkit/event_dispatcher.h"

namespace {

constexpr std::array<const char*, Achievements::COUNT> IDS = {
    "FIRST_GRID",
    "GAME_FINISHED",
    "WIN_ONE_MONSTER",
    "WIN_TWO_MONSTER",
    "WIN_THREE_MONSTER",
    "WIN_VILLAGE",
    "WIN_PLAINS",
    "WIN_FOREST",
    "WIN_SWAMP",
    "WIN_CAVE",
    "WIN_DESERT",
    "WIN_SEA",
    "WIN_MANGROVE",
    "WIN_MOUNTAIN",
    "ALL_QUESTS",
    "MISTAKES",
    "BROKE",
    "SAVY",
    "FULL_INVENTORY",
    "USE_POTION",
    "USE_FIRE",
    "USE_ICE",
    "USE_THUNDER",
    "MAX_HEART",
    "BEATEN",
    "SCREEN_TUTO",
};

// The levels whose completion earns an achievement, in the order the rules test them.
struct LevelRule {
  const char* level;
  const char* id;
};
constexpr LevelRule LEVEL_RULES[] = {
    {"5x5_coin", "FIRST_GRID"},
    {"5x5_horse", "WIN_VILLAGE"},
    {"10x10_key", "WIN_PLAINS"},
    {"10x10_winged_boot", "WIN_FOREST"},
    {"15x15_goblin", "WIN_SWAMP"},
    {"15x15_wizard", "WIN_CAVE"},
    {"20x15_inn", "WIN_DESERT"},
    {"20x15_barbarian", "WIN_SEA"},
    {"20x20_giant_spider", "WIN_MANGROVE"},
    {"20x20_mountain_castle", "WIN_MOUNTAIN"},
    {"20x20_victory", "GAME_FINISHED"},
    {"5x5_h_for_hero", "WIN_ONE_MONSTER"},
    {"5x5_star", "WIN_TWO_MONSTER"},
    {"5x5_twinkle", "WIN_THREE_MONSTER"},
};
constexpr int QUEST_COUNT = 20;
constexpr int SAVY_GOLD = 1500;
constexpr int FULL_LIFE = 10;
constexpr int BEATEN_COUNT = 10;
constexpr int MISTAKES_COUNT = 20;
// A record that could not be written is tried again after this long.
constexpr float RETRY_SECONDS = 1.0f;

struct State {
  std::array<Achievements::AchievementData, Achievements::COUNT> table = MakeTable();
  std::optional<AchievementRecord> record;
  std::vector<std::string> unknownIds;  // in the file, not in this game's table: written back as they were
  bool dirty = false;
  float retryIn = 0;

  static std::array<Achievements::AchievementData, Achievements::COUNT> MakeTable() {
    std::array<Achievements::AchievementData, Achievements::COUNT> t;
    for (int i = 0; i < Achievements::COUNT; ++i) t[i].id = IDS[i];
    return t;
  }
};

State& S() {
  static State state;
  return state;
}

Achievements::AchievementData* Find(std::string_view id) {
  for (Achievements::AchievementData& a : S().table)
    if (a.id == id) return &a;
  return nullptr;
}

std::string Lower(std::string_view id) {
  std::string s(id);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string QuestName(int n) { return n < 10 ? "quest_0" + std::to_string(n) : "quest_" + std::to_string(n); }

}  // namespace

std::string Achievements::RecordPath() {
  const std::filesystem::path save(Save::Path());
  return (save.has_parent_path() ? save.parent_path() : std::filesystem::path(".")).append(FILE_NAME).string();
}

void Achievements::Init() {
  State& s = S();
  s.record.emplace(RecordPath());
  s.unknownIds.clear();
  for (const std::string& id : s.record->Read()) {
    if (AchievementData* a = Find(id)) {
      a->unlocked = true;
    } else if (std::find(s.unknownIds.begin(), s.unknownIds.end(), id) == s.unknownIds.end()) {
      engine::Log::Warning("{0}: \"{1}\" is not an achievement of this game; it is kept as it is.", s.record->Path(),
                           id);
      s.unknownIds.push_back(id);
    }
  }
}

void Achievements::Update(float dt) {
  State& s = S();
  if (!s.dirty) return;
  s.retryIn -= dt;
  if (s.retryIn <= 0) WriteRecord();
}

void Achievements::ResetAll() {
  for (AchievementData& a : S().table) a.unlocked = false;
  if (S().record) WriteRecord();
}

bool Achievements::WriteRecord() {
  State& s = S();
  if (!s.record) return true;  // not started (a test of the rules alone): nothing to keep
  std::vector<std::string> ids = UnlockedIds();
  ids.insert(ids.end(), s.unknownIds.begin(), s.unknownIds.end());
  s.dirty = !s.record->Write(ids);
  s.retryIn = RETRY_SECONDS;
  return !s.dirty;
}

void Achievements::Unlock(const std::string& id) {
  AchievementData* a = Find(id);
  if (!a) {
    engine::Log::Error("Unlock: \"{0}\" is not an achievement.", id);
    return;
  }
  if (a->unlocked) return;
  a->unlocked = true;
  engine::Log::Info("Achievement unlocked: {0}.", id);
  WriteRecord();
  Zuvo::EventDispatcher::Global().Send(AchievementUnlockedEvent{id});
}

void Achievements::CheckUnlocks_Levels(const Save& save) {
  for (const LevelRule& rule : LEVEL_RULES)
    if (save.IsLevelDone(rule.level)) Unlock(rule.id);
  for (int n = 1; n <= QUEST_COUNT; ++n)
    if (!save.IsLevelDone(QuestName(n))) return;
  Unlock("ALL_QUESTS");
}

void Achievements::CheckUnlocks_Gold(const Save& save) {
  if (save.Gold() == 0) Unlock("BROKE");
  if (save.Gold() >= SAVY_GOLD) Unlock("SAVY");
}

void Achievements::CheckUnlocks_Items(const Save& save) {
  if (save.MaxLife() == FULL_LIFE) Unlock("MAX_HEART");
  if (save.GetInventoryCopy().IsFull()) Unlock("FULL_INVENTORY");
}

void Achievements::CheckUnlocks_GoldAndItems(const Save& save) {
  CheckUnlocks_Gold(save);
  CheckUnlocks_Items(save);
}

void Achievements::CheckUnlocks_GameStats(const Save& save) {
  if (save.numBeaten >= BEATEN_COUNT) Unlock("BEATEN");
  if (save.numMistakes >= MISTAKES_COUNT) Unlock("MISTAKES");
}

const std::array<Achievements::AchievementData, Achievements::COUNT>& Achievements::All() { return S().table; }

bool Achievements::IsKnown(std::string_view id) { return Find(id) != nullptr; }

bool Achievements::IsUnlocked(std::string_view id) {
  const AchievementData* a = Find(id);
  return a && a->unlocked;
}

std::vector<std::string> Achievements::UnlockedIds() {
  std::vector<std::string> ids;
  for (const AchievementData& a : S().table)
    if (a.unlocked) ids.push_back(a.id);
  return ids;
}

Achievements::Presentation Achievements::PresentationOf(std::string_view id) {
  Presentation p{"ACH_" + std::string(id), "ACH_" + std::string(id) + "_HOWTO", ""};
  // The item achievements show the item itself; the biome wins share a banner.
  static const std::pair<const char*, const char*> ICONS[] = {
      {"USE_POTION", "Art/Items/heart"},
      {"USE_FIRE", "Art/Items/fire"},
      {"USE_ICE", "Art/Items/ice"},
      {"USE_THUNDER", "Art/Items/thunder"},
      {"MAX_HEART", "Art/Items/additionalheart"},
  };
  for (const auto& [which, icon] : ICONS)
    if (id == which) return p.icon = icon, p;
  if (id.substr(0, 4) == "WIN_" && id.find("MONSTER") == std::string_view::npos)
    return p.icon = "Art/Achievements/banner", p;
  p.icon = "Art/Achievements/" + Lower(id);
  return p;
}

void Achievements::ResetStatics() { S() = State(); }

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kAchievementsState{"Achievements", base::StaticState::GAME,
                                                                [] { Achievements::ResetStatics(); }};
