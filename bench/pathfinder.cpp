// The map's path finder: a search across the whole world map (141 waypoints in ten blocks of a
// teleporter, ten levels, two quests on spurs and a shop, positions (index, 0), every step
// costing 1, neighbours in the map's left, right, up, down order), then across graphs of about
// ten thousand nodes: the same blocks repeated into one long chain, and a 100 x 100 maze whose
// only way winds through every corridor. Each reports its heap allocations per search, which
// are meant to be none once the finder has met the graph. Goal: a search across the whole map
// under 50 us.
//
//   bench_pathfinder --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <vector>

#include "counting_malloc.h"
#include "map/pathfind/pathfinder.h"

using Pathfind::Position;

namespace {

// Waypoints by index, each with its links in the order the map view gives them.
class WaypointGraph : public Pathfind::IPathfindDelegate {
 public:
  explicit WaypointGraph(int count) : _links(static_cast<size_t>(count)) {}
  void Link(int a, int b) {
    _links[static_cast<size_t>(a)].push_back({b, 0});
    _links[static_cast<size_t>(b)].push_back({a, 0});
  }
  int Count() const { return static_cast<int>(_links.size()); }
  int GetCost(Position) override { return 1; }
  void GetNeighbors(Position p, std::vector<Position>& neighbors) override {
    const auto& links = _links[static_cast<size_t>(p.x)];
    neighbors.insert(neighbors.end(), links.begin(), links.end());
  }

 private:
  std::vector<std::vector<Position>> _links;
};

// Waypoint 0, then `blocks` blocks of fourteen: teleporter, levels, quest A off level 3,
// levels, quest B off level 7, level 8, the shop, levels 9 and 10. The first block (the
// village) has its shop early and its second quest one later.
WaypointGraph WorldMap(int blocks) {
  WaypointGraph map(1 + 14 * blocks);
  int previous = 0;
  for (int block = 0; block < blocks; ++block) {
    const int s = 1 + 14 * block;
    const int questA = s + 4;
    const int questB = block == 0 ? s + 10 : s + 9;
    for (int i = s; i < s + 14; ++i) {
      if (i == questA || i == questB) {
        map.Link(i - 1, i);
        continue;
      }
      map.Link(previous, i);
      previous = i;
    }
  }
  return map;
}

class Maze : public Pathfind::IPathfindDelegate {
 public:
  static constexpr int SIZE = 100;
  Maze() : _walls(SIZE * SIZE) {
    for (int x = 1; x < SIZE; x += 2)
      for (int y = 0; y < SIZE; ++y) _walls[static_cast<size_t>(y * SIZE + x)] = y != (x % 4 == 1 ? SIZE - 1 : 0);
  }
  int GetCost(Position) override { return 1; }
  void GetNeighbors(Position p, std::vector<Position>& neighbors) override {
    for (Position q : {p.North(), p.East(), p.South(), p.West()})
      if (q.x >= 0 && q.y >= 0 && q.x < SIZE && q.y < SIZE && !_walls[static_cast<size_t>(q.y * SIZE + q.x)])
        neighbors.push_back(q);
  }

 private:
  std::vector<bool> _walls;
};

void Search(benchmark::State& state, Pathfind::IPathfindDelegate& graph, Position start, Position end, int nodes) {
  Pathfind::Pathfinder finder;
  std::vector<Position> route;
  const int cost = finder.FindPath(graph, start, end, route);  // warms the buffers
  if (route.empty()) state.SkipWithError("no route");
  const long before = g_allocs.load();
  for (auto _ : state) benchmark::DoNotOptimize(finder.FindPath(graph, start, end, route));
  state.counters["allocs/search"] =
      benchmark::Counter(static_cast<double>(g_allocs.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["nodes"] = nodes;
  state.counters["steps"] = cost;
}

void BM_WorldMap(benchmark::State& state) {
  WaypointGraph map = WorldMap(10);
  const int last = map.Count() - 1;
  const bool forward = state.range(0) == 0;
  Search(state, map, {forward ? 0 : last, 0}, {forward ? last : 0, 0}, map.Count());
  state.SetLabel(forward ? "waypoint 0 to 140" : "waypoint 140 to 0");
}
BENCHMARK(BM_WorldMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LongChain(benchmark::State& state) {
  WaypointGraph chain = WorldMap(714);  // 9,997 waypoints
  Search(state, chain, {0, 0}, {chain.Count() - 1, 0}, chain.Count());
}
BENCHMARK(BM_LongChain)->Unit(benchmark::kMicrosecond);

void BM_Maze(benchmark::State& state) {
  Maze maze;
  Search(state, maze, {0, 0}, {Maze::SIZE - 2, Maze::SIZE - 1}, Maze::SIZE * Maze::SIZE);
}
BENCHMARK(BM_Maze)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
