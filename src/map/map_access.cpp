/*
 * Works out in one pass, in map order, which waypoints are open and which biomes are reached.
 */
#include "map/map_access.h"

#include <algorithm>

bool MapAccess::IsBiomeAccessible(BiomeID biome) const {
  return std::find(accessibleBiomes.begin(), accessibleBiomes.end(), biome) != accessibleBiomes.end();
}

MapAccess ComputeMapAccess(const WorldMap& map, const std::function<bool(const std::string&)>& isDone) {
  MapAccess access;
  access.walkable.assign(static_cast<size_t>(map.Count()), 0);
  access.unlocked.assign(static_cast<size_t>(map.Count()), 0);
  // Starts true so that the first story level is open on a fresh save.
  bool previousDone = true;
  for (int i = 0; i < map.Count(); ++i) {
    const WaypointData& w = map.At(i);
    if (w.typeID == WaypointTypeID::None) {
      access.walkable[i] = access.unlocked[i] = 1;
      continue;
    }
    const bool done = isDone(w.levelName);
    const bool walkable = done || previousDone;
    access.walkable[i] = walkable;
    access.unlocked[i] = done;
    // Only story levels move the gate: with A done and B and C not, A and B are walkable and C is
    // closed.
    if (w.typeID == WaypointTypeID::Level && !w.IsQuest()) previousDone = done;
    if (walkable && !access.IsBiomeAccessible(w.biome)) access.accessibleBiomes.push_back(w.biome);
  }
  return access;
}

int StartingWaypoint(const MapAccess& access, int savedIndex) { return access.IsWalkable(savedIndex) ? savedIndex : 0; }

bool IsJourneyEnd(const WorldMap& map, int index) {
  // The index >= 0 test also covers an empty map, where Count() - 1 is -1.
  return index >= 0 && index == map.Count() - 1 && map.At(index).typeID == WaypointTypeID::Level;
}
