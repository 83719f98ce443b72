/*
 * Indexes the waypoint list once at construction, then answers level and neighbour queries by
 * waypoint index. Resolving direction links later changes neither the order, the types nor the
 * names, so the indexes stay valid without another pass.
 */
#include "world/world_map.h"

WorldMap::WorldMap(std::vector<WaypointData> waypoints, MapBox cameraBox)
    : _waypoints(std::move(waypoints)), _cameraBox(cameraBox) {
  Index();
}

void WorldMap::Index() {
  _levelIndex.clear();
  _teleporters.clear();
  _levels.clear();
  _levelIndexInBiome.assign(_waypoints.size(), -1);
  int previousLevel = -1;
  for (int i = 0; i < Count(); ++i) {
    const WaypointData& w = At(i);
    if (w.typeID == WaypointTypeID::Teleporter) _teleporters.push_back(i);
    if (w.typeID != WaypointTypeID::Level) continue;
    _levels.push_back(i);
    if (!w.levelName.empty()) _levelIndex.emplace(w.levelName, i);  // the first one wins
    // Shops and teleporters in between do not end a run; only a level of another biome does.
    // Levels in Village, Village, Plain, Village get 0, 1, 0, 0.
    const bool sameBiome = previousLevel >= 0 && At(previousLevel).biome == w.biome;
    _levelIndexInBiome[static_cast<size_t>(i)] =
        sameBiome ? _levelIndexInBiome[static_cast<size_t>(previousLevel)] + 1 : 0;
    previousLevel = i;
  }
}

int WorldMap::IndexOfLevel(const std::string& levelName) const {
  const auto it = _levelIndex.find(levelName);
  return it == _levelIndex.end() ? -1 : it->second;
}

int WorldMap::Neighbour(int index, MapDirection direction) const {
  if (!IsIndex(index) || direction == MapDirection::None) return -1;
  const int next = At(index).Link(direction);
  // The constructor takes stored links unchecked, so a target outside the list is turned into -1
  // here.
  return IsIndex(next) ? next : -1;
}

void WorldMap::ResolveDirectionLinks() { ::ResolveDirectionLinks(_waypoints); }

void ResolveDirectionLinks(std::vector<WaypointData>& waypoints) {
  const int count = static_cast<int>(waypoints.size());
  // Cleared in a pass of its own: the loop below also writes into the linked waypoint, and
  // clearing there would wipe back links already set.
  for (WaypointData& w : waypoints) w.ClearLinks();
  for (int i = 0; i < count; ++i) {
    for (int j : waypoints[static_cast<size_t>(i)].links) {
      if (j < 0 || j >= count) continue;
      WaypointData& from = waypoints[static_cast<size_t>(i)];
      WaypointData& to = waypoints[static_cast<size_t>(j)];
      const MapDirection d = DirectionOf(to.position.x - from.position.x, to.position.y - from.position.y);
      if (d == MapDirection::None) continue;
      from.SetLink(d, j);
      to.SetLink(OppositeDirection(d), i);
    }
  }
}
