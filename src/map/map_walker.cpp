#include "map/map_walker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
float Distance(MapPoint a, MapPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }
}  // namespace

MapWalker::MapWalker(const WorldMap& map) : _map(map), _walkable(static_cast<size_t>(map.Count()), 1) {
  _next.reserve(static_cast<size_t>(map.Count()));
  _route.reserve(static_cast<size_t>(map.Count()));
  if (map.Count() > 0) PlaceOn(0);
}

void MapWalker::SetWalkable(int index, bool walkable) {
  if (_map.IsIndex(index)) _walkable[static_cast<size_t>(index)] = walkable;
}

bool MapWalker::IsWalkable(int index) const { return _map.IsIndex(index) && _walkable[static_cast<size_t>(index)]; }

void MapWalker::PlaceOn(int index) {
  if (!_map.IsIndex(index)) return;
  _current = _destination = index;
  _next.clear();
  _hero = At(index);
  SetNearest(index, 1);
}

void MapWalker::SetDestination(int index, bool usePathfinding) {
  if (index == _destination || !IsWalkable(index) || _current == NONE) return;
  if (!usePathfinding) {
    _destination = index;
    if (index != _current) _next.assign(1, index);
    return;
  }
  const bool walking = IsWalking();
  if (index != _current && _pathfinder.FindPath(*this, {_current, 0}, {index, 0}, _route) > 0 && _route.size() >= 2) {
    // Going on forward when the route leaves the way he is already walking; otherwise back to
    // the waypoint he last reached first.
    const int second = _route[1].x;
    const bool keepStart = walking && std::find(_next.begin(), _next.end(), second) == _next.end();
    _next.clear();
    for (size_t i = keepStart ? 0 : 1; i < _route.size(); ++i) _next.push_back(_route[i].x);
    _destination = index;
    return;
  }
  if (walking) {
    // Turning round: the waypoint ahead counts as reached, and he walks back to the one he left.
    const int left = _current;
    _current = _next.empty() ? _destination : _next.front();
    _destination = left;
    _next.assign(1, left);
  }
}

void MapWalker::Move(MapDirection direction) {
  if (direction == MapDirection::None || IsWalking() || _current == NONE) return;
  const int link = _map.Neighbour(_current, direction);
  if (link != NO_LINK) SetDestination(link, false);
}

MapWalker::TouchResult MapWalker::Touch(MapPoint p, int touchedWaypoint) {
  if (_map.IsIndex(touchedWaypoint)) {
    if (!IsWalking() && touchedWaypoint == _current) return TouchResult::UseCurrent;
    SetDestination(touchedWaypoint, true);
    return TouchResult::Walk;
  }
  for (int i = _map.Count() - 1; i >= 0; --i)
    if (Distance(At(i), p) <= touchDistance) {
      SetDestination(i, true);
      return TouchResult::Walk;
    }
  if (Distance(_hero, p) > 1 && !IsWalking()) {
    const int link = _map.Neighbour(_current, DirectionOf(p.x - _hero.x, p.y - _hero.y));
    if (link != NO_LINK) {
      SetDestination(link, false);
      return TouchResult::Walk;
    }
  }
  return TouchResult::Unused;
}

void MapWalker::Update(float dt) {
  if (_current == NONE || _destination == NONE) return;
  if (IsWalking() && !_next.empty()) {
    const MapPoint target = At(_next.front());
    const float dx = target.x - _hero.x, dy = target.y - _hero.y;
    const float left = std::hypot(dx, dy);
    const float step = speed * dt;
    if (dx > 0.001f) _facesRight = true;
    if (dx < -0.001f) _facesRight = false;
    if (step >= left) {
      _hero = target;
      _current = _next.front();
      _next.erase(_next.begin());
    } else {
      _hero.x += dx / left * step;
      _hero.y += dy / left * step;
    }
  }
  if (IsWalking()) {
    const float whole = Distance(At(_current), At(_destination));
    const float r = whole > 0 ? Distance(At(_current), _hero) / whole : 0;
    if (r > 0.5f)
      SetNearest(_destination, (r - 0.5f) * 2);
    else
      SetNearest(_current, 1 - 2 * r);
    _standingFrames = 0;
    if (_active != NONE) {
      _active = NONE;
      _activeChanged = true;
    }
  } else {
    SetNearest(_current, 1);
    if (++_standingFrames >= 2 && _active != _current) {
      _active = _current;
      _activeChanged = true;
    }
  }
}

void MapWalker::SetNearest(int index, float ratio) {
  _nearestRatio = std::clamp(ratio, 0.0f, 1.0f);
  if (index != _nearest) {
    _nearest = index;
    _nearestChanged = true;
  }
}

bool MapWalker::TakeActiveChanged() { return std::exchange(_activeChanged, false); }
bool MapWalker::TakeNearestChanged() { return std::exchange(_nearestChanged, false); }

int MapWalker::GetCost(Pathfind::Position) { return 1; }

void MapWalker::GetNeighbors(Pathfind::Position position, std::vector<Pathfind::Position>& neighbors) {
  if (!_map.IsIndex(position.x)) return;
  for (MapDirection d : {MapDirection::Left, MapDirection::Right, MapDirection::Up, MapDirection::Down}) {
    const int link = _map.Neighbour(position.x, d);
    if (link != NO_LINK) neighbors.push_back({link, 0});
  }
}
