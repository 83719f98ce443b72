/*
 * Gathers the input of a balance run from a content folder. The tuning, drop tables and map come
 * first, and a failure in one of them ends the read at once. Then the map's level list drives a
 * loop that joins each waypoint with its record, picture and measured figures.
 */
#include "balance_content.h"

#include "level_records.h"
#include "picture_report.h"
#include "puzzle_files.h"
#include "world/world_map_reader.h"

namespace balance {

namespace {
bool ReadJson(const std::string& file, engine::Json& json, std::vector<std::string>& errors) {
  std::string error;
  if (puzzle_tool::ReadContentJson(file, json, error)) return true;
  errors.push_back(error);
  return false;
}
}  // namespace

bool ReadBalanceContent(const std::string& contentDir, std::vector<BalanceLevel>& levels, BalanceRules& rules,
                        std::vector<std::string>& errors) {
  // Only the levels are emptied; errors are added to whatever the caller's list holds.
  levels.clear();
  engine::Json json;
  if (!ReadJson(contentDir + "/Tweak.json", json, errors)) return false;
  if (!rules.tuning.ReadFrom(json, "Tweak.json")) return errors.push_back(contentDir + "/Tweak.json: unusable"), false;
  if (!ReadJson(contentDir + "/DropRates.json", json, errors)) return false;
  if (!rules.drops.ReadFrom(json, "DropRates.json"))
    return errors.push_back(contentDir + "/DropRates.json: unusable"), false;

  const std::string mapFile = contentDir + "/Map/world.json";
  if (!ReadJson(mapFile, json, errors)) return false;
  WorldMap map;
  const WorldMapReadResult read = ReadWorldMap(json, mapFile, map);
  if (!read.usable) {
    errors.insert(errors.end(), read.errors.begin(), read.errors.end());
    return false;
  }
  int order = 0;
  for (int index : map.Levels()) {
    const WaypointData& waypoint = map.At(index);
    BalanceLevel level;
    level.name = waypoint.levelName;
    // Counted before the files are read, so a level left out keeps its number: if the second
    // fails, the list runs 1, 3.
    level.mapOrder = ++order;
    level.biome = waypoint.biome;
    level.biomeNumber = map.LevelIndexInBiome(index) + 1;
    level.quest = waypoint.quest;
    level.maxLife = AssumedMaxLife(level.biome);
    const std::string record = contentDir + "/Levels/" + level.name + "/content.json";
    std::string picture, error;
    if (!ReadJson(record, json, errors)) continue;
    if (!level.content.ReadFrom(json, record)) {
      errors.push_back(record + ": unusable");
      continue;
    }
    // The order matters: the first call finds the picture's path, which the second reads, and ||
    // skips the second when the first fails.
    if (!puzzle_tool::LevelPictureFile(contentDir, level.name, picture, error) ||
        !puzzle_tool::ReadDesign(picture, level.picture, error)) {
      errors.push_back(error);
      continue;
    }
    const puzzle_tool::PictureFigures figures = puzzle_tool::MeasurePicture(level.picture);
    level.sweeps = figures.sweeps;
    level.firstSweepShare = figures.firstSweepShare;
    // Reached only with record and picture both read, so no half-filled level gets into the list.
    levels.push_back(std::move(level));
  }
  return true;
}

}  // namespace balance
