/*
 * Names waypoint types and directions as the map file writes them, reads type names back, and
 * turns a vector into one of the four directions. An enum value outside its table gives the entry
 * at index 0, so a bad cast never reads past the array.
 */
#include "world/waypoint_data.h"

namespace {
constexpr const char* kTypeNames[WAYPOINT_TYPE_COUNT] = {"None", "Level", "Shop", "Teleporter"};
constexpr const char* kDirectionKeys[] = {"", "up", "down", "left", "right"};
}  // namespace

const char* WaypointTypeName(WaypointTypeID type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < WAYPOINT_TYPE_COUNT ? kTypeNames[i] : kTypeNames[0];
}

std::optional<WaypointTypeID> WaypointTypeFromName(std::string_view name) {
  for (int i = 0; i < WAYPOINT_TYPE_COUNT; ++i)
    if (name == kTypeNames[i]) return static_cast<WaypointTypeID>(i);
  return std::nullopt;
}

const char* MapDirectionKey(MapDirection direction) {
  const int i = static_cast<int>(direction);
  return i >= 1 && i <= 4 ? kDirectionKeys[i] : kDirectionKeys[0];
}

MapDirection OppositeDirection(MapDirection direction) {
  switch (direction) {
    case MapDirection::Up: return MapDirection::Down;
    case MapDirection::Down: return MapDirection::Up;
    case MapDirection::Left: return MapDirection::Right;
    case MapDirection::Right: return MapDirection::Left;
    case MapDirection::None: break;
  }
  return MapDirection::None;
}

MapDirection DirectionOf(float x, float y) {
  if (x == 0 && y == 0) return MapDirection::None;
  // The lines y = x and y = -x cut the plane into four quarters. For (3, 1), 3 < 1 fails and 1 >
  // -3 holds, so Right. Ties: (2, 2) goes Right and (-2, 2) goes Left.
  if (x < y) return y > -x ? MapDirection::Up : MapDirection::Left;
  return y > -x ? MapDirection::Right : MapDirection::Down;
}
