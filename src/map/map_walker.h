#pragma once
// The hero's walk over the world map, without a window: where he stands, where he goes, the
// waypoints still ahead, the waypoint he stands on (active) and the one the banner names
// (nearest). The map view draws what this decides and feeds it taps and directions. It is the
// path finder's graph too: waypoint i stands at (i, 0), every step costs 1, and a waypoint's
// neighbours are its left, right, up and down links, in that order.
#include <vector>

#include "map/pathfind/pathfinder.h"
#include "world/world_map.h"

class MapWalker : public Pathfind::IPathfindDelegate {
 public:
  static constexpr int NONE = -1;

  // What a tap did: nothing, set off somewhere, or asked to use the waypoint the hero stands on.
  enum class TouchResult { Unused, Walk, UseCurrent };

  // `map` outlives the walker. Every waypoint starts walkable; the hero stands on waypoint 0.
  explicit MapWalker(const WorldMap& map);

  float speed = 3;          // world units a second
  float touchDistance = 1;  // how near a tap must come to a waypoint to choose it

  void SetWalkable(int index, bool walkable);
  bool IsWalkable(int index) const;

  // Puts the hero on waypoint `index` at once, standing; it becomes current, destination and
  // nearest. An index outside the map is ignored.
  void PlaceOn(int index);
  // Sends the hero to `index`: straight along one link, or along the path finder's route. A
  // waypoint that is not walkable, or already the destination, changes nothing.
  void SetDestination(int index, bool usePathfinding);
  // Walks along the current waypoint's link that way, when the hero stands.
  void Move(MapDirection direction);
  // A tap at `p` (world units). `touchedWaypoint` is the waypoint whose touch area lies under
  // the tap, or NONE; otherwise the latest waypoint in map order within touchDistance wins,
  // and failing that the tap points a direction from the hero.
  TouchResult Touch(MapPoint p, int touchedWaypoint);

  // One frame: the step toward the next waypoint, then the nearest and active waypoints.
  void Update(float dt);

  int Current() const { return _current; }
  int Destination() const { return _destination; }
  const std::vector<int>& Ahead() const { return _next; }
  bool IsWalking() const { return _current != _destination; }
  // The waypoint the hero stands on, from his second standing frame; NONE while walking.
  int Active() const { return _active; }
  int Nearest() const { return _nearest; }
  // How strongly the banner shows the nearest waypoint: 1 on it, 0 half way to the next.
  float NearestRatio() const { return _nearestRatio; }
  MapPoint HeroPosition() const { return _hero; }
  // The way the hero last walked sideways: true to the right (the figure is drawn mirrored).
  bool FacesRight() const { return _facesRight; }

  // True once after each change of the active or nearest waypoint.
  bool TakeActiveChanged();
  bool TakeNearestChanged();

  // The path finder's graph.
  int GetCost(Pathfind::Position position) override;
  void GetNeighbors(Pathfind::Position position, std::vector<Pathfind::Position>& neighbors) override;

 private:
  MapPoint At(int index) const { return _map.At(index).position; }
  void SetNearest(int index, float ratio);

  const WorldMap& _map;
  std::vector<char> _walkable;
  Pathfind::Pathfinder _pathfinder;
  std::vector<Pathfind::Position> _route;
  std::vector<int> _next;
  int _current = NONE;
  int _destination = NONE;
  int _active = NONE;
  int _nearest = NONE;
  float _nearestRatio = 1;
  int _standingFrames = 0;
  MapPoint _hero;
  bool _facesRight = true;
  bool _activeChanged = false;
  bool _nearestChanged = false;
};
