#pragma once
// The world map's rules, checked on CONTENT_DIR/Map/world.json as the game reads it
// (src/world): the file itself, then the journey it lays out. One line per problem.
#include <string>
#include <vector>

#include "lint_problems.h"

namespace puzzle_tool {

// `levels` are the level folders of the content. Checks that the map reads without a problem;
// that every waypoint can be walked to from waypoint 0; that every level waypoint names a level
// folder (quests included), every level folder is played by exactly one waypoint, and no other
// waypoint names a level; that the k-th teleporter stands first in biome k, one for each biome
// on the map; that each biome's waypoints follow each other; that 20x20_victory is the last
// waypoint; that no two waypoints share a place; that the direction links are those the links
// and positions resolve to, point the way they lead, lead back, and lose no link; and that every
// term the map names (dialog lines, speakers, quest givers, shop names) is in
// Localization/english.json.
void CheckWorldMap(const std::string& contentDir, const std::vector<std::string>& levels, ProblemLog& log);

}  // namespace puzzle_tool
