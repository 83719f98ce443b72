#pragma once
// One stop of the world map as content: what it is, where it stands, what it is joined to.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/biome_id.h"
#include "world/dialog_data.h"
#include "world/quest.h"

enum class WaypointTypeID { None = 0, Level = 1, Shop = 2, Teleporter = 3 };
inline constexpr int WAYPOINT_TYPE_COUNT = 4;

// "Level" for Level, as the map file writes it.
const char* WaypointTypeName(WaypointTypeID type);
std::optional<WaypointTypeID> WaypointTypeFromName(std::string_view name);

// The four ways a link can leave a waypoint. The values are those of the input's Direction4,
// so either converts to the other by a cast.
enum class MapDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// "up" for Up, as the map file names the stored direction links.
const char* MapDirectionKey(MapDirection direction);
MapDirection OppositeDirection(MapDirection direction);

// The four-way rule the map turns a vector into a direction with (a stick, a drag, a link):
// up when x < y and y > -x, left when x < y and y <= -x, right when x >= y and y > -x, down
// otherwise. A zero vector has no direction.
MapDirection DirectionOf(float x, float y);

// A place on the map, in world units; y grows upward.
struct MapPoint {
  float x = 0;
  float y = 0;
};

inline constexpr int NO_LINK = -1;

struct WaypointData {
  WaypointTypeID typeID = WaypointTypeID::None;
  std::string levelName;  // the level played here; also its save record's key and its title's term
  BiomeID biome = BiomeID::Village;
  std::optional<WaypointDialog> dialog;  // played before a level that has no quest
  std::optional<Quest> quest;            // offered at a level
  std::string shopName;                  // a shop's localization term, for its sign and dialogs
  MapPoint position;
  std::vector<int> links;  // indices of the waypoints this one is joined to, as authored
  // The neighbour in each direction (NO_LINK for none), indexed by MapDirection; resolved from
  // the links and the positions when the map is authored, and stored with it.
  std::array<int, 5> directionLinks{NO_LINK, NO_LINK, NO_LINK, NO_LINK, NO_LINK};

  int Link(MapDirection direction) const { return directionLinks[static_cast<size_t>(direction)]; }
  void SetLink(MapDirection direction, int index) { directionLinks[static_cast<size_t>(direction)] = index; }
  void ClearLinks() { directionLinks.fill(NO_LINK); }
  bool IsQuest() const { return typeID == WaypointTypeID::Level && quest.has_value(); }
};
