#include "map_lint.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>

#include "level_records.h"
#include "world/world_map_reader.h"

namespace puzzle_tool {

namespace {
namespace fs = std::filesystem;

constexpr const char* kLastLevel = "20x20_victory";
constexpr MapDirection kDirections[] = {MapDirection::Up, MapDirection::Down, MapDirection::Left, MapDirection::Right};

std::string Describe(const WorldMap& map, int i) {
  const WaypointData& w = map.At(i);
  std::string text = "waypoint " + std::to_string(i);
  if (!w.levelName.empty()) return text + " (" + w.levelName + ")";
  return text + " (" + WaypointTypeName(w.typeID) + " of " + BiomeName(w.biome) + ")";
}

class MapLinter {
 public:
  MapLinter(const WorldMap& map, std::string file, ProblemLog& log) : _map(map), _file(std::move(file)), _log(log) {}

  void Problem(const std::string& what) { _log.Problem(_file, what); }

  void Reachable() {
    std::vector<bool> seen(static_cast<size_t>(_map.Count()), false);
    std::queue<int> next;
    seen[0] = true;
    next.push(0);
    while (!next.empty()) {
      const int i = next.front();
      next.pop();
      for (MapDirection d : kDirections) {
        const int j = _map.Neighbour(i, d);
        if (j >= 0 && !seen[static_cast<size_t>(j)]) seen[static_cast<size_t>(j)] = true, next.push(j);
      }
    }
    for (int i = 0; i < _map.Count(); ++i)
      if (!seen[static_cast<size_t>(i)]) Problem(Describe(_map, i) + " cannot be walked to from waypoint 0");
  }

  void Levels(const std::vector<std::string>& folders) {
    const std::set<std::string> known(folders.begin(), folders.end());
    std::map<std::string, int> playedAt;
    for (int i = 0; i < _map.Count(); ++i) {
      const WaypointData& w = _map.At(i);
      if (w.typeID != WaypointTypeID::Level) {
        if (!w.levelName.empty())
          Problem(Describe(_map, i) + ": a " + WaypointTypeName(w.typeID) +
                  " plays no level; leave its \"levelName\" empty");
        continue;
      }
      if (w.levelName.empty()) continue;  // the reader has said so
      if (!known.count(w.levelName))
        Problem(Describe(_map, i) + (w.IsQuest() ? ": its quest names" : ": names") + " no level folder Levels/" +
                w.levelName);
      if (auto [it, added] = playedAt.emplace(w.levelName, i); !added)
        Problem(Describe(_map, i) + ": the level is played at waypoint " + std::to_string(it->second) + " already");
    }
    for (const std::string& level : folders)
      if (!playedAt.count(level)) Problem("no waypoint plays level " + level);
  }

  void Teleporters() {
    const std::vector<int>& teleporters = _map.Teleporters();
    std::set<BiomeID> biomes;
    for (const WaypointData& w : _map.Waypoints()) biomes.insert(w.biome);
    for (size_t k = 0; k < teleporters.size(); ++k) {
      const int i = teleporters[k];
      const BiomeID biome = _map.BiomeOf(i);
      if (static_cast<size_t>(biome) != k)
        Problem(Describe(_map, i) + " is teleporter " + std::to_string(k) + " (button tp" + std::to_string(k) +
                ") but stands in " + BiomeName(biome) + "; teleporter k stands in biome k");
      for (int j = 0; j < i; ++j)
        if (_map.BiomeOf(j) == biome && _map.At(j).typeID != WaypointTypeID::None) {
          Problem(Describe(_map, i) + " is not the first stop of " + BiomeName(biome) + "; " + Describe(_map, j) +
                  " comes before it");
          break;
        }
    }
    std::map<BiomeID, int> count;
    for (int i : teleporters) ++count[_map.BiomeOf(i)];
    for (BiomeID b : biomes)
      if (count[b] != 1)
        Problem(std::string(BiomeName(b)) + " has " + std::to_string(count[b]) + " teleporters; each biome has one");
  }

  void BiomesInOneRun() {
    std::set<BiomeID> finished;
    for (int i = 1; i < _map.Count(); ++i) {
      const BiomeID before = _map.BiomeOf(i - 1), here = _map.BiomeOf(i);
      if (before == here) continue;
      finished.insert(before);
      if (finished.count(here))
        Problem(Describe(_map, i) + " is in " + BiomeName(here) +
                ", whose waypoints came before; a biome's waypoints follow each other");
    }
  }

  void LastLevel() {
    const int last = _map.Count() - 1;
    const int at = _map.IndexOfLevel(kLastLevel);
    if (at < 0)
      Problem(std::string("no waypoint plays ") + kLastLevel + ", the last level");
    else if (at != last)
      Problem(std::string(kLastLevel) + " is waypoint " + std::to_string(at) + "; it must be the last one, " +
              std::to_string(last));
  }

  void Places() {
    std::map<std::pair<float, float>, int> at;
    for (int i = 0; i < _map.Count(); ++i) {
      const MapPoint p = _map.At(i).position;
      if (auto [it, added] = at.emplace(std::make_pair(p.x, p.y), i); !added)
        Problem(Describe(_map, i) + " stands on the same place as waypoint " + std::to_string(it->second));
    }
  }

  void Links() {
    std::vector<WaypointData> resolved = _map.Waypoints();
    ResolveDirectionLinks(resolved);
    std::set<std::pair<int, int>> listed;
    for (int i = 0; i < _map.Count(); ++i) {
      const WaypointData& w = _map.At(i);
      for (int j : w.links) {
        if (!listed.insert({std::min(i, j), std::max(i, j)}).second) {
          Problem(Describe(_map, i) + ": the link to waypoint " + std::to_string(j) + " is listed twice");
          continue;
        }
        const MapPoint a = w.position, b = _map.At(j).position;
        const MapDirection d = DirectionOf(b.x - a.x, b.y - a.y);
        if (d != MapDirection::None && resolved[static_cast<size_t>(i)].Link(d) != j)
          Problem(Describe(_map, i) + ": the link to waypoint " + std::to_string(j) + " is lost; another link leaves " +
                  MapDirectionKey(d) + " as well");
      }
      for (MapDirection d : kDirections) {
        const int j = w.Link(d);
        const int want = resolved[static_cast<size_t>(i)].Link(d);
        if (j != want)
          Problem(Describe(_map, i) + ": \"" + MapDirectionKey(d) + "\" is " + LinkText(j) +
                  " but the links and positions resolve it to " + LinkText(want));
        if (j < 0) continue;
        const MapPoint a = w.position, b = _map.At(j).position;
        if (DirectionOf(b.x - a.x, b.y - a.y) != d)
          Problem(Describe(_map, i) + ": \"" + MapDirectionKey(d) + "\" leads to waypoint " + std::to_string(j) +
                  ", which does not lie that way");
        if (_map.At(j).Link(OppositeDirection(d)) != i)
          Problem(Describe(_map, i) + ": \"" + MapDirectionKey(d) + "\" leads to waypoint " + std::to_string(j) +
                  ", whose \"" + MapDirectionKey(OppositeDirection(d)) + "\" does not lead back");
      }
    }
  }

  void Terms(const std::string& contentDir) {
    const std::string file = contentDir + "/Localization/english.json";
    nlohmann::ordered_json json;
    std::string error;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || !ReadContentJson(file, json, error)) return;  // reported with the titles
    const auto terms = json.find("terms");
    if (terms == json.end() || !terms->is_object()) return;
    std::set<std::string> reported;
    auto need = [&](const std::string& term, const std::string& what) {
      if (term.empty() || reported.count(term)) return;
      const auto it = terms->find(term);
      if (it == terms->end() || !it->is_string() || it->get<std::string>().empty()) {
        reported.insert(term);
        _log.Problem(file, "no term \"" + term + "\", " + what);
      }
    };
    auto dialog = [&](const WaypointDialog& d, const std::string& whose) {
      for (const WaypointDialogLine& p : d.parts) {
        need(p.textID, "a line of " + whose);
        need(p.charaNameID, "a speaker of " + whose);
      }
    };
    for (int i = 0; i < _map.Count(); ++i) {
      const WaypointData& w = _map.At(i);
      const std::string where = Describe(_map, i);
      if (w.dialog) dialog(*w.dialog, "the dialog of " + where);
      if (w.quest) {
        need(w.quest->characterName, "the quest giver of " + where);
        need(w.quest->ConditionTextID(), "the condition of the quest of " + where);
        dialog(w.quest->intro, "the quest of " + where);
        dialog(w.quest->outro, "the quest of " + where);
        dialog(w.quest->fail, "every quest");
        dialog(w.quest->done, "every quest");
      }
      need(w.shopName, "the name of the shop " + where);
    }
  }

 private:
  static std::string LinkText(int index) { return index < 0 ? "none" : "waypoint " + std::to_string(index); }

  const WorldMap& _map;
  std::string _file;
  ProblemLog& _log;
};

bool ReadText(const std::string& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return static_cast<bool>(in) || in.eof();
}
}  // namespace

void CheckWorldMap(const std::string& contentDir, const std::vector<std::string>& levels, ProblemLog& log) {
  const std::string file = contentDir + "/Map/world.json";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return log.Problem(file, "missing: the world map's waypoints");
  std::string text;
  if (!ReadText(file, text)) return log.Unreadable(file + ": cannot be read");
  WorldMap map;
  const WorldMapReadResult read = ParseWorldMap(text, file, map);
  if (!read.usable) {
    for (const std::string& e : read.errors) log.Unreadable(e);
    return;
  }
  for (const std::string& e : read.errors) log.Line(e);
  MapLinter linter(map, file, log);
  linter.Reachable();
  linter.Levels(levels);
  linter.Teleporters();
  linter.BiomesInOneRun();
  linter.LastLevel();
  linter.Places();
  linter.Links();
  linter.Terms(contentDir);
}

}  // namespace puzzle_tool
