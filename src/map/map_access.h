#pragma once
// Which waypoints the hero may walk to, read from the levels done in the save, along the
// waypoints in map order: everything up to the first story level not yet done is open; a
// quest, a shop or a teleporter never closes the way; a plain path point is always open.
#include <functional>
#include <string>
#include <vector>

#include "world/world_map.h"

struct MapAccess {
  std::vector<char> walkable;             // by waypoint index
  std::vector<char> unlocked;             // the waypoint's level is done: its picture shows, its quest is won
  std::vector<BiomeID> accessibleBiomes;  // biomes holding a walkable waypoint, first reached first

  bool IsWalkable(int index) const {
    return index >= 0 && index < static_cast<int>(walkable.size()) && walkable[index];
  }
  bool IsBiomeAccessible(BiomeID biome) const;
};

// `isDone` answers whether the save marks a level done.
MapAccess ComputeMapAccess(const WorldMap& map, const std::function<bool(const std::string&)>& isDone);

// Where the hero stands on entering the map: the saved waypoint when he may walk there, else
// the doorstep, waypoint 0.
int StartingWaypoint(const MapAccess& access, int savedIndex);

// Whether winning the level of waypoint `index` ends the journey: it is the world's last waypoint.
bool IsJourneyEnd(const WorldMap& map, int index);
