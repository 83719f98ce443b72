// The world map file: waypoints, links, dialogs and quests.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "world/world_map_reader.h"

namespace {
constexpr const char* kFile = "Map/world.json";

void Check(bool promise) {
  if (!promise) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorldMap map;
  const auto result = ParseWorldMap(std::string_view(reinterpret_cast<const char*>(data), size), kFile, map);
  // Every error names the file and is valid UTF-8 (dumping a JSON string throws otherwise).
  Check(result.errors.size() <= MAX_MAP_ERRORS + 2);
  for (const std::string& e : result.errors) {
    Check(e.rfind(std::string(kFile) + ": ", 0) == 0);
    try {
      (void)nlohmann::json(e).dump();
    } catch (const nlohmann::json::exception&) {
      std::abort();
    }
  }
  Check(result.usable == (map.Count() > 0));
  // What the map hands on is safe to follow: every index in range, every number in its range.
  for (const WaypointData& w : map.Waypoints()) {
    for (int j : w.links) Check(map.IsIndex(j));
    for (int j : w.directionLinks) Check(j == NO_LINK || map.IsIndex(j));
    Check(static_cast<int>(w.typeID) >= 0 && static_cast<int>(w.typeID) < WAYPOINT_TYPE_COUNT);
    Check(static_cast<int>(w.biome) >= 0 && static_cast<int>(w.biome) < BIOME_COUNT);
    Check(std::abs(w.position.x) <= MAX_MAP_COORDINATE && std::abs(w.position.y) <= MAX_MAP_COORDINATE);
    if (w.quest) {
      Check(w.typeID == WaypointTypeID::Level);
      Check(w.quest->timeLimit >= 0 && w.quest->timeLimit <= 86400);
      Check(w.quest->rewardGold >= 0 && w.quest->rewardGold <= 99999);
      Check(w.quest->fail.parts.size() == 1 && w.quest->done.parts.size() == 1);
    }
    if (w.dialog) Check(!w.dialog->parts.empty());
  }
  for (int i = 0; i < map.Count(); ++i) (void)map.LevelIndexInBiome(i);
  map.ResolveDirectionLinks();
  for (const WaypointData& w : map.Waypoints())
    for (int j : w.directionLinks) Check(j == NO_LINK || map.IsIndex(j));
  return 0;
}
