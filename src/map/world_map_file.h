#pragma once
// The game's way into the world map file: the resource "Map/world" read through the engine's
// resources and handed to the world map's reader, each problem one error in the log.
#include "world/world_map.h"

inline constexpr const char* WORLD_MAP_RESOURCE = "Map/world";

// Fills `map` from the content's world map. False (logged) when the map cannot be used: then
// `map` is empty.
bool LoadWorldMap(WorldMap& map);
