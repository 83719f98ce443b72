/*
 * Overwrites the done flag in the save record of each waypoint that has a level name.
 */
#include "map/unlock_all_levels.h"

#include "persistence/save.h"
#include "world/world_map.h"

void MarkAllLevelsDone(const WorldMap& map, Save& save) {
  for (int i = 0; i < map.Count(); ++i) {
    const WaypointData& w = map.At(i);
    if (w.levelName.empty()) continue;
    save.GetLevel(w.levelName).done = !w.IsQuest();
  }
}
