#include "content_checks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "level_records.h"
#include "toolkit/item_id.h"

namespace puzzle_tool {

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr puzzle::Int2 kFramedSizes[] = {{5, 5}, {10, 10}, {15, 15}, {20, 15}, {20, 20}};
constexpr int kQuestCount = 20;

// The biomes by their enumeration names, in map order, as the drop tables name them.
constexpr const char* kBiomeNames[] = {"Village", "Plain",   "Forest",   "Swamp",    "Cave",
                                       "Desert",  "Seaside", "Mangrove", "Mountain", "Volcano"};

// The frames the enemy box draws for every monster, and the two only bosses throw.
constexpr const char* kMonsterFrames[] = {"idle_0", "idle_1", "hit", "attack"};
constexpr const char* kBossOnlyFrames[] = {"projectile", "blast"};

// The three opponent slots of a record, by their keys.
struct SlotKeys {
  const char* prefab;
  const char* weight;
  const char* timer;
};
constexpr SlotKeys kSlots[] = {{"monsterPrefab", "monsterLifeWeigth", "attackTimer"},
                               {"monsterPrefab2", "monsterLifeWeigth2", "attackTimer2"},
                               {"monsterPrefab3", "monsterLifeWeigth3", "attackTimer3"}};

bool IsLowerSnakeCase(const std::string& name) {
  static const std::regex pattern("[a-z0-9]+(_[a-z0-9]+)*");
  return std::regex_match(name, pattern);
}

bool IsQuestName(const std::string& name) { return name.rfind("quest", 0) == 0; }

std::string SizeText(puzzle::Int2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool HasFrame(const fs::path& folder, const char* frame) {
  std::error_code ec;
  const std::string base = (folder / frame).string();
  return fs::is_regular_file(base + ".pxl", ec) || fs::is_regular_file(base + ".png", ec);
}

// An optional whole number of the record: absent leaves `value` as the game's default.
bool ReadInt(const Json& record, const char* key, int& value, const std::string& where, ProblemLog& log) {
  const auto it = record.find(key);
  if (it == record.end()) return true;
  if (!it->is_number_integer()) return log.Problem(where, Quoted(key) + " must be a whole number"), false;
  value = it->get<int>();
  return true;
}

bool ReadNumber(const Json& record, const char* key, double& value, const std::string& where, ProblemLog& log) {
  const auto it = record.find(key);
  if (it == record.end()) return true;
  if (!it->is_number()) return log.Problem(where, Quoted(key) + " must be a number"), false;
  value = it->get<double>();
  return true;
}

void CheckChest(const Json& record, const std::string& where, ProblemLog& log) {
  int most = 0, least = 0;  // the game's defaults
  if (ReadInt(record, "chestGoldMax", most, where, log) && most <= 0)
    log.Problem(where, "a chest level needs \"chestGoldMax\" above 0, the gold of its first win");
  // Replays pay chestGoldMin; 0 and below pay nothing, and -1 and -2 stand for the sirens' curse
  // and blessing, so nothing below -2 means anything.
  if (ReadInt(record, "chestGoldMin", least, where, log) && least < -2)
    log.Problem(where, "\"chestGoldMin\" is " + std::to_string(least) + "; it may not be below -2");
}
}  // namespace

bool IsFramedSize(puzzle::Int2 size) {
  return std::find(std::begin(kFramedSizes), std::end(kFramedSizes), size) != std::end(kFramedSizes);
}

std::optional<puzzle::Int2> SizeInName(const std::string& name) {
  static const std::regex pattern("([0-9]{1,3})x([0-9]{1,3})_.*");
  std::smatch match;
  if (!std::regex_match(name, match, pattern)) return std::nullopt;
  return puzzle::Int2{std::stoi(match[1]), std::stoi(match[2])};
}

void CheckLevelName(const std::string& name, const std::string& where, ProblemLog& log) {
  if (!IsLowerSnakeCase(name)) return log.Problem(where, "the name " + Quoted(name) + " is not lower snake case");
  if (IsQuestName(name)) {
    static const std::regex quest("quest_[0-9]{2}");
    const bool numbered = std::regex_match(name, quest);
    const int number = numbered ? std::stoi(name.substr(6)) : 0;
    if (number < 1 || number > kQuestCount)
      log.Problem(where, "a quest is named quest_01 to quest_" + std::to_string(kQuestCount) + ", not " + Quoted(name));
    return;
  }
  const std::optional<puzzle::Int2> size = SizeInName(name);
  if (!size || !IsFramedSize(*size))
    log.Problem(where,
                "a story level's name starts with its size (5x5_, 10x10_, 15x15_, 20x15_ or 20x20_): " + Quoted(name));
}

void CheckPictureSize(const std::string& name, puzzle::Int2 size, const std::string& picture, ProblemLog& log) {
  if (IsQuestName(name) || !IsFramedSize(size)) return;
  const std::optional<puzzle::Int2> named = SizeInName(name);
  if (named && IsFramedSize(*named) && !(*named == size))
    log.Problem(picture, "the grid is " + SizeText(size) + " but the level's name says " + SizeText(*named));
}

void CheckLevelRecord(const Json& record, const std::string& where, TemplateUses& uses, ProblemLog& log) {
  bool boss = false;
  if (auto it = record.find("isBoss"); it != record.end()) {
    if (!it->is_boolean()) return log.Problem(where, "\"isBoss\" must be true or false");
    boss = it->get<bool>();
  }
  std::vector<int> used;  // the slots that name a template
  for (int slot = 0; slot < 3; ++slot) {
    const auto it = record.find(kSlots[slot].prefab);
    if (it == record.end()) continue;
    if (!it->is_string()) {
      log.Problem(where, Quoted(kSlots[slot].prefab) + " must be a template name");
      continue;
    }
    const std::string id = it->get<std::string>();
    if (id.empty()) continue;
    if (!IsLowerSnakeCase(id)) {
      log.Problem(where, "the template name " + Quoted(id) + " is not lower snake case");
      continue;
    }
    used.push_back(slot);
  }
  // The game takes a level without a first template for a chest, whatever the other slots say.
  const bool firstSlotUsed = !used.empty() && used.front() == 0;
  if (!used.empty() && !firstSlotUsed)
    log.Problem(where, Quoted(kSlots[used.front()].prefab) + " is set but \"monsterPrefab\" is empty");
  if (!firstSlotUsed && !boss) return CheckChest(record, where, log);
  if (boss && used.size() != 1)
    return log.Problem(where, "a boss level has exactly one template, not " + std::to_string(used.size()));

  for (int slot : used) {
    const SlotKeys& keys = kSlots[slot];
    int weight = 1;
    double timer = 10;  // the game's defaults
    if (!boss && ReadInt(record, keys.weight, weight, where, log) && weight < 1)
      log.Problem(where, Quoted(keys.weight) + " is " + std::to_string(weight) + "; a monster's weight is at least 1");
    if (ReadNumber(record, keys.timer, timer, where, log) && !(timer > 0))
      log.Problem(where, Quoted(keys.timer) + " must be above 0 seconds");
    uses.emplace(std::make_pair(record[keys.prefab].get<std::string>(), boss), where);
  }
}

void CheckTemplateArt(const std::string& contentDir, const TemplateUses& uses, ProblemLog& log) {
  for (const auto& [use, firstUser] : uses) {
    const auto& [id, boss] = use;
    const std::string folderName = std::string(boss ? "Art/Bosses/" : "Art/Monsters/") + id;
    const fs::path folder = fs::path(contentDir) / folderName;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      log.Problem(firstUser, "template " + Quoted(id) + " has no art folder " + folderName);
      continue;
    }
    std::string missing;
    auto need = [&](const char* frame) {
      if (!HasFrame(folder, frame)) missing += std::string(missing.empty() ? "" : ", ") + frame;
    };
    for (const char* frame : kMonsterFrames) need(frame);
    if (boss)
      for (const char* frame : kBossOnlyFrames) need(frame);
    if (!missing.empty()) log.Problem(folder.string(), "no " + missing + " (.pxl or .png) for template " + Quoted(id));
  }
}

void CheckRegistry(const std::string& contentDir, const std::vector<std::string>& levels, ProblemLog& log) {
  const std::string file = contentDir + "/descriptionRegistry.json";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return log.Problem(file, "missing: every level needs its entry");
  std::vector<std::string> names;
  std::string error;
  if (!ReadRegistryNames(contentDir, names, error)) return log.Unreadable(error);
  const std::set<std::string> folders(levels.begin(), levels.end());
  std::set<std::string> listed;
  for (const std::string& name : names) {
    if (!listed.insert(name).second)
      log.Problem(file, Quoted(name) + " is listed twice");
    else if (!folders.count(name))
      log.Problem(file, Quoted(name) + " has no level folder Levels/" + name);
  }
  for (const std::string& level : levels)
    if (!listed.count(level)) log.Problem(contentDir + "/Levels/" + level, "not listed in descriptionRegistry.json");
}

void CheckLevelTerms(const std::string& contentDir, const std::vector<std::string>& levels, ProblemLog& log) {
  const std::string file = contentDir + "/Localization/english.json";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return log.Problem(file, "missing: every level's title is one of its terms");
  Json json;
  std::string error;
  if (!ReadContentJson(file, json, error)) return log.Unreadable(error);
  const auto terms = json.find("terms");
  if (terms == json.end() || !terms->is_object()) return log.Unreadable(file + ": no \"terms\" object");
  for (const std::string& level : levels) {
    std::string term = level;
    std::transform(term.begin(), term.end(), term.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto it = terms->find(term);
    if (it == terms->end() || !it->is_string() || it->get<std::string>().empty())
      log.Problem(file, "no term " + Quoted(term) + ", the title of level " + level);
  }
}

void CheckDropRates(const std::string& contentDir, ProblemLog& log) {
  const std::string file = contentDir + "/DropRates.json";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return log.Problem(file, "missing: every biome needs its drop table");
  Json json;
  std::string error;
  if (!ReadContentJson(file, json, error)) return log.Unreadable(error);
  const auto list = json.find("biomeDrops");
  if (list == json.end() || !list->is_array()) return log.Unreadable(file + ": no \"biomeDrops\" list");
  std::map<std::string, int> entries;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    const std::string at = "biomeDrops[" + std::to_string(i) + "]";
    const auto biome = entry.is_object() ? entry.find("biomeID") : entry.end();
    const auto items = entry.is_object() ? entry.find("items") : entry.end();
    if (biome == entry.end() || !biome->is_string() ||
        std::find(std::begin(kBiomeNames), std::end(kBiomeNames), biome->get<std::string>()) == std::end(kBiomeNames)) {
      log.Problem(file, at + " names no biome (Village to Volcano)");
      continue;
    }
    const std::string name = biome->get<std::string>();
    if (++entries[name] == 2) log.Problem(file, "biome " + name + " has more than one entry");
    if (items == entry.end() || !items->is_array()) {
      log.Problem(file, "biome " + name + " has no \"items\" list");
      continue;
    }
    bool positive = false;
    for (const Json& item : *items) {
      const auto id = item.is_object() ? item.find("itemID") : item.end();
      const auto weight = item.is_object() ? item.find("weight") : item.end();
      if (id == item.end() || !id->is_number_integer() || weight == item.end() || !weight->is_number()) {
        log.Problem(file, "biome " + name + " has an item without a whole \"itemID\" and a \"weight\"");
        continue;
      }
      const int value = id->get<int>();
      if (value == static_cast<int>(ItemID::AdditionalHeart))
        log.Problem(file, "biome " + name + " drops AdditionalHeart (6), which is only sold, never dropped");
      else if (value < static_cast<int>(ItemID::HeartHalf) || value > static_cast<int>(ItemID::Thunder))
        log.Problem(file, "biome " + name + " drops item " + std::to_string(value) + ", not one of 1 to 5");
      else if (weight->get<double>() > 0)
        positive = true;
    }
    if (!positive) log.Problem(file, "biome " + name + " has no item with a positive weight");
  }
  for (const char* biome : kBiomeNames)
    if (!entries.count(biome)) log.Problem(file, "no entry for biome " + std::string(biome));
}

}  // namespace puzzle_tool
