#pragma once
// Reads the world map file (docs/content-formats-map.md). The game and the puzzle tool's lint
// both read it through here, so it uses the standard library and the JSON library only.
//
// Damage is reported, never thrown: every problem is one line "FILE: "FIELD" what is wrong".
// An optional field that is wrong (a dialog, a quest, a link) keeps its default and the map is
// still read; a waypoint without a known type, a biome or a position, or a file without its
// list of waypoints, refuses the whole map, since every index after it would move.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "world/world_map.h"

struct WorldMapReadResult {
  bool usable = false;              // `map` holds the file's waypoints (perhaps with defaults)
  std::vector<std::string> errors;  // one line each, naming the file and the field
};

// From JSON already parsed. `file` names the source in the errors.
WorldMapReadResult ReadWorldMap(const nlohmann::ordered_json& json, std::string_view file, WorldMap& map);
// From the file's text; text that is not JSON is one error.
WorldMapReadResult ParseWorldMap(std::string_view text, std::string_view file, WorldMap& map);

// Beyond this the reader stops listing problems and says how many more there were.
inline constexpr size_t MAX_MAP_ERRORS = 40;
// Positions and the camera box stay within this distance of the origin.
inline constexpr float MAX_MAP_COORDINATE = 100000.0f;
