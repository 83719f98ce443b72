#include "map/pathfind/pathfinder.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Pathfind {

namespace {
int SaturatedSum(int64_t a, int64_t b) { return static_cast<int>(std::min<int64_t>(a + b, INT_MAX)); }
}  // namespace

int Pathfinder::Heuristic(Position current, Position end) {
  const int64_t dx = static_cast<int64_t>(end.x) - current.x;
  const int64_t dy = static_cast<int64_t>(end.y) - current.y;
  return SaturatedSum(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
}

int Pathfinder::FindPath(IPathfindDelegate& graph, Position start, Position end, std::vector<Position>& result) {
  result.clear();
  _frontier.Clear();
  _nodes.Clear();
  if (start == end) return 0;

  _frontier.Push(start, 0);
  _nodes.Set(start, {Position::none, 0});
  while (_frontier.Count() > 0) {
    const Position p = _frontier.Pop();
    const int cost = _nodes.Find(p)->totalCost;
    if (p == end) {
      WalkBack(end, result);
      return cost;
    }
    _neighborsBuffer.clear();
    graph.GetNeighbors(p, _neighborsBuffer);
    for (const Position n : _neighborsBuffer) {
      // A negative step would let a loop lower its own cost for ever; it counts as free.
      const int newCost = SaturatedSum(cost, std::max(graph.GetCost(n), 0));
      const NodeData* known = _nodes.Find(n);
      if (known && newCost >= known->totalCost) continue;
      _nodes.Set(n, {p, newCost});
      _frontier.Push(n, SaturatedSum(newCost, Heuristic(n, end)));
    }
  }
  return 0;
}

void Pathfinder::WalkBack(Position end, std::vector<Position>& result) {
  for (Position at = end; at != Position::none; at = _nodes.Find(at)->previousPosition) result.push_back(at);
  std::reverse(result.begin(), result.end());
}

}  // namespace Pathfind
