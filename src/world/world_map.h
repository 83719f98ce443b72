#pragma once
// The world map as content: every waypoint in map order (the order of unlocking, of the level
// numbers and of the path finder's estimate), with the lookups the map state and view need.
#include <string>
#include <unordered_map>
#include <vector>

#include "world/waypoint_data.h"

// A camera limit: the rectangle the map's camera keeps its view inside, in world units.
struct MapBox {
  MapPoint min{-100, -100};
  MapPoint max{100, 100};
};

class WorldMap {
 public:
  WorldMap() = default;
  // Takes the waypoints as they are; their direction links are kept, not resolved.
  explicit WorldMap(std::vector<WaypointData> waypoints, MapBox cameraBox = {});

  int Count() const { return static_cast<int>(_waypoints.size()); }
  bool IsIndex(int index) const { return index >= 0 && index < Count(); }
  const WaypointData& At(int index) const { return _waypoints[static_cast<size_t>(index)]; }
  const std::vector<WaypointData>& Waypoints() const { return _waypoints; }
  BiomeID BiomeOf(int index) const { return At(index).biome; }
  const MapBox& CameraBox() const { return _cameraBox; }

  // The waypoint that plays this level, or -1. Shops and teleporters have no level name.
  int IndexOfLevel(const std::string& levelName) const;
  // The teleporter waypoints in map order: the k-th is the teleport popup's entry k.
  const std::vector<int>& Teleporters() const { return _teleporters; }
  // The level waypoints in map order (quests included): the level numbers 0, 1, 2...
  const std::vector<int>& Levels() const { return _levels; }
  // A level's position among the consecutive levels of its biome, from 0 (the banner shows it
  // plus one); -1 for a waypoint that is no level.
  int LevelIndexInBiome(int index) const { return _levelIndexInBiome[static_cast<size_t>(index)]; }
  // The waypoint in that direction from `index`, or -1.
  int Neighbour(int index, MapDirection direction) const;

  // The authoring step: every waypoint's four direction links worked out again from its links
  // and the positions (see ResolveDirectionLinks below).
  void ResolveDirectionLinks();

 private:
  void Index();
  std::vector<WaypointData> _waypoints;
  MapBox _cameraBox;
  std::unordered_map<std::string, int> _levelIndex;
  std::vector<int> _teleporters;
  std::vector<int> _levels;
  std::vector<int> _levelIndexInBiome;
};

// For each waypoint in order, each of its links: the direction of the vector from it to the
// linked waypoint (DirectionOf) becomes that link, and the linked waypoint's opposite
// direction links back. A later link in the same direction replaces an earlier one; two
// waypoints at the same place are not linked. Links to indices outside the list are skipped.
void ResolveDirectionLinks(std::vector<WaypointData>& waypoints);
