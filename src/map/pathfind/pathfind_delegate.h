#pragma once
// What the path finder asks of a graph: the cost of stepping onto a position and the positions
// one step away. The world map's view answers for its waypoints.
#include <vector>

#include "map/pathfind/position.h"

namespace Pathfind {

class IPathfindDelegate {
 public:
  virtual ~IPathfindDelegate() = default;
  // The cost of stepping onto `position`; a cost below 0 counts as 0.
  virtual int GetCost(Position position) = 0;
  // Appends the positions reachable in one step from `position`, in the graph's own order: the
  // order settles which of two equally good routes is taken.
  virtual void GetNeighbors(Position position, std::vector<Position>& neighbors) = 0;
};

}  // namespace Pathfind
