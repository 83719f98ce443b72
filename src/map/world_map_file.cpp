/*
 * Loads the map's JSON resource, lets the reader fill the map and logs the errors it returns.
 */
#include "map/world_map_file.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "world/world_map_reader.h"

bool LoadWorldMap(WorldMap& map) {
  // Emptied first, so a missing or malformed file does not leave the waypoints of an earlier load.
  map = WorldMap();
  const std::string file = std::string(WORLD_MAP_RESOURCE) + ".json";
  const auto json = engine::Resources::LoadJson(WORLD_MAP_RESOURCE);
  if (!json) {
    // A malformed file has been reported by the resource loader already.
    if (!engine::Resources::Exists(WORLD_MAP_RESOURCE, ".json"))
      engine::Log::Error("{0}: missing; the world map has no waypoint.", file);
    return false;
  }
  const WorldMapReadResult result = ReadWorldMap(*json, file, map);
  for (const std::string& e : result.errors) engine::Log::Error("{0}", e);
  return result.usable;
}
