#pragma once
// A waypoint of a made-up map for the map tests: its type, level, biome and whether it is a
// quest's.
#include <string>
#include <utility>

#include "world/waypoint_data.h"

inline WaypointData Stop(WaypointTypeID type, std::string level, BiomeID biome, bool quest = false) {
  WaypointData w;
  w.typeID = type;
  w.levelName = std::move(level);
  w.biome = biome;
  if (quest) w.quest = Quest{};
  return w;
}
