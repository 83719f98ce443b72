#pragma once
// The development command "unlock all levels": every waypoint's level record is marked done,
// so the whole map is open, except the quest levels, whose records are set to not done so that
// their givers still offer them.
class Save;
class WorldMap;

void MarkAllLevelsDone(const WorldMap& map, Save& save);
