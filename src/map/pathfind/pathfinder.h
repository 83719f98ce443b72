#pragma once
// A* over positions of the integer plane. The graph, the step costs and the neighbours come
// from a delegate; the estimate of what is left is the Manhattan distance. The finder keeps its
// buffers (neighbours, frontier, node table) for its whole life and clears them for each search,
// so once it has met a graph of a given size a search allocates nothing.
//
// There is no closed set: a position may be pushed several times, and an older entry popped
// later is expanded again with the position's current best cost. Between equal priorities the
// frontier's heap moves decide, and the delegate's order of neighbours decides what goes in
// first, so equally good routes are chosen the same way on every run.
#include <vector>

#include "map/pathfind/pathfind_delegate.h"
#include "map/pathfind/position.h"
#include "map/pathfind/position_table.h"
#include "map/pathfind/priority_queue.h"

namespace Pathfind {

class Pathfinder {
 public:
  struct NodeData {
    Position previousPosition = Position::none;
    int totalCost = 0;  // the cost of the best known route from the start
  };

  // The total cost of the route found from `start` to `end`, with the route in `result`: both
  // ends included, in walking order. 0 with an empty result when there is no route or when
  // `start` equals `end`. The graph must be finite, or a search for an unreachable end never
  // ends. Costs add up without overflowing (they stop at the largest int).
  int FindPath(IPathfindDelegate& graph, Position start, Position end, std::vector<Position>& result);

  // |end.x - current.x| + |end.y - current.y|, capped at the largest int.
  static int Heuristic(Position current, Position end);

 private:
  void WalkBack(Position end, std::vector<Position>& result);

  std::vector<Position> _neighborsBuffer;
  PriorityQueue<Position> _frontier;
  PositionTable<NodeData> _nodes;
};

}  // namespace Pathfind
