#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "map/pathfind/pathfinder.h"

using Pathfind::Pathfinder;
using Pathfind::Position;

namespace {

// A graph given by its links; a link is walkable both ways, and a position's neighbours come in
// the order its links were made. Every step costs 1 unless told otherwise.
class LinkGraph : public Pathfind::IPathfindDelegate {
 public:
  void Link(Position a, Position b) {
    _links[a].push_back(b);
    _links[b].push_back(a);
  }
  void SetCost(Position p, int cost) { _costs[p] = cost; }
  int GetCost(Position p) override {
    const auto it = _costs.find(p);
    return it == _costs.end() ? 1 : it->second;
  }
  void GetNeighbors(Position p, std::vector<Position>& neighbors) override {
    const auto it = _links.find(p);
    if (it != _links.end()) neighbors.insert(neighbors.end(), it->second.begin(), it->second.end());
  }
  bool Linked(Position a, Position b) const {
    const auto it = _links.find(a);
    return it != _links.end() && std::find(it->second.begin(), it->second.end(), b) != it->second.end();
  }

 private:
  std::unordered_map<Position, std::vector<Position>, Pathfind::PositionHash> _links;
  std::unordered_map<Position, int, Pathfind::PositionHash> _costs;
};

Position W(int index) { return {index, 0}; }  // a waypoint, placed as the world map places it

std::vector<Position> Waypoints(std::vector<int> indices) {
  std::vector<Position> route;
  for (int i : indices) route.push_back(W(i));
  return route;
}

// The world map's layout: waypoint 0, then ten biomes of fourteen waypoints (a teleporter, ten
// story levels, two quests on dead-end spurs off the level before them, a shop). The village
// has its shop early (s+7) and its second quest at s+10.
LinkGraph WorldMap() {
  LinkGraph map;
  int previous = 0;
  for (int biome = 0; biome < 10; ++biome) {
    const int s = 1 + 14 * biome;
    const int questA = s + 4;
    const int questB = biome == 0 ? s + 10 : s + 9;
    for (int i = s; i < s + 14; ++i) {
      if (i == questA || i == questB) {
        map.Link(W(i - 1), W(i));  // the spur hangs off the waypoint just before it
        continue;
      }
      map.Link(W(previous), W(i));
      previous = i;
    }
  }
  return map;
}

// A grid of cells with walls; each cell's neighbours in the order of `order`.
class Grid : public Pathfind::IPathfindDelegate {
 public:
  using Step = Position (Position::*)() const;
  Grid(int width, int height) : _width(width), _height(height), _walls(static_cast<size_t>(width * height)) {}
  void SetWall(int x, int y, bool wall) { _walls[Index({x, y})] = wall; }
  void SetOrder(std::array<Step, 4> order) { _order = order; }
  bool Open(Position p) const { return p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height && !_walls[Index(p)]; }
  int GetCost(Position) override { return 1; }
  void GetNeighbors(Position p, std::vector<Position>& neighbors) override {
    for (Step step : _order) {
      const Position q = (p.*step)();
      if (Open(q)) neighbors.push_back(q);
    }
  }
  // Steps of the shortest route, by breadth-first search; -1 when there is none.
  int ShortestSteps(Position from, Position to) {
    std::vector<int> steps(_walls.size(), -1);
    std::deque<Position> open{from};
    steps[Index(from)] = 0;
    std::vector<Position> next;
    while (!open.empty()) {
      const Position p = open.front();
      open.pop_front();
      next.clear();
      GetNeighbors(p, next);
      for (Position q : next)
        if (steps[Index(q)] < 0) {
          steps[Index(q)] = steps[Index(p)] + 1;
          open.push_back(q);
        }
    }
    return steps[Index(to)];
  }

 private:
  size_t Index(Position p) const { return static_cast<size_t>(p.y * _width + p.x); }
  int _width, _height;
  std::vector<bool> _walls;
  std::array<Step, 4> _order{&Position::North, &Position::East, &Position::South, &Position::West};
};

// 100 x 100 cells: every odd column is a wall with one gap, at the top and the bottom in turn,
// so the way from one corner to the other winds through all fifty corridors.
Grid Maze() {
  Grid grid(100, 100);
  for (int x = 1; x < 100; x += 2)
    for (int y = 0; y < 100; ++y) grid.SetWall(x, y, y != (x % 4 == 1 ? 99 : 0));
  return grid;
}

template <class Graph>
void ExpectWalkable(Graph& graph, const std::vector<Position>& route, int cost) {
  int sum = 0;
  std::vector<Position> next;
  for (size_t i = 1; i < route.size(); ++i) {
    next.clear();
    graph.GetNeighbors(route[i - 1], next);
    ASSERT_NE(std::find(next.begin(), next.end(), route[i]), next.end()) << "step " << i;
    sum += graph.GetCost(route[i]);
  }
  EXPECT_EQ(sum, cost);
}

}  // namespace

TEST(Pathfinder, HeuristicIsTheManhattanDistance) {
  EXPECT_EQ(Pathfinder::Heuristic({3, 0}, {10, 0}), 7);  // the map's index difference
  EXPECT_EQ(Pathfinder::Heuristic({10, 0}, {3, 0}), 7);
  EXPECT_EQ(Pathfinder::Heuristic({-2, 5}, {1, -1}), 9);
  EXPECT_EQ(Pathfinder::Heuristic({INT32_MIN, 0}, {INT32_MAX, 0}), INT32_MAX);  // capped, not wrapped
}

TEST(Pathfinder, NoRouteAndStartAtTheEndGiveNothing) {
  LinkGraph graph;
  graph.Link(W(0), W(1));
  graph.Link(W(1), W(2));
  graph.Link(W(5), W(6));  // an island
  Pathfinder finder;
  std::vector<Position> route{W(9)};  // whatever it held goes
  EXPECT_EQ(finder.FindPath(graph, W(1), W(1), route), 0);
  EXPECT_TRUE(route.empty());
  EXPECT_EQ(finder.FindPath(graph, W(0), W(6), route), 0);
  EXPECT_TRUE(route.empty());
  EXPECT_EQ(finder.FindPath(graph, W(0), W(40), route), 0);  // a position the graph does not know
  EXPECT_TRUE(route.empty());
  EXPECT_EQ(finder.FindPath(graph, W(0), W(2), route), 2);
  EXPECT_EQ(route, Waypoints({0, 1, 2}));
}

// S has three neighbours of the same priority (cost 1 and 2 left to go): A is a dead end, B and
// C both reach E in one more step. Which of them the route takes is the heap's choice: after A
// leaves, the last one pushed moves to the top, so with the order A, B, C the route runs through
// C (a first-in, first-out queue would take B).
TEST(Pathfinder, EqualRoutesAreSettledByTheHeapAndTheNeighbourOrder) {
  const Position S{0, 5}, A{1, 1}, B{-1, 1}, C{1, -1}, E{0, 0};
  struct Case {
    std::string order;
    Position via;
  };
  const Case cases[] = {{"ABC", C}, {"ACB", B}, {"BCA", B}, {"CAB", C}};
  Pathfinder finder;
  for (const Case& c : cases) {
    LinkGraph graph;
    for (char n : c.order) graph.Link(S, n == 'A' ? A : n == 'B' ? B : C);
    graph.Link(B, E);
    graph.Link(C, E);
    std::vector<Position> route;
    EXPECT_EQ(finder.FindPath(graph, S, E, route), 2) << c.order;
    EXPECT_EQ(route, (std::vector<Position>{S, c.via, E})) << c.order;
  }
}

// The map estimates what is left by the difference of waypoint indices. Where a link jumps far
// in index (a waypoint numbered out of the map's order), that estimate overshoots, and the
// route found first is not the shortest: 0-1-2-3 wins over 0-10-3.
TEST(Pathfinder, IndexDifferenceTakesTheFirstRouteItReaches) {
  LinkGraph graph;
  graph.Link(W(0), W(1));
  graph.Link(W(1), W(2));
  graph.Link(W(2), W(3));
  graph.Link(W(0), W(10));
  graph.Link(W(10), W(3));
  Pathfinder finder;
  std::vector<Position> route;
  EXPECT_EQ(finder.FindPath(graph, W(0), W(3), route), 3);
  EXPECT_EQ(route, Waypoints({0, 1, 2, 3}));
  EXPECT_EQ(finder.FindPath(graph, W(3), W(0), route), 3);  // and the same the other way
  EXPECT_EQ(route, Waypoints({3, 2, 1, 0}));
}

TEST(Pathfinder, WorldMapRoutesPassQuestSpursBy) {
  LinkGraph map = WorldMap();
  struct Case {
    int from, to;
    std::vector<int> route;  // empty: every waypoint between, spurs left out (checked below)
  };
  const Case cases[] = {
      {0, 5, {0, 1, 2, 3, 4, 5}},  // the village's first quest, off level 3
      {5, 8, {5, 4, 6, 7, 8}},     // from the quest back past its level to the early shop
      {11, 13, {11, 10, 12, 13}},  // the village's second quest hangs off its seventh level
      {23, 26, {23, 25, 26}},      // the plain's quest B (24) is passed by
      {140, 136, {140, 139, 138, 137, 135, 136}},
      {0, 140, {}},
      {140, 0, {}},
  };
  Pathfinder finder;
  for (const Case& c : cases) {
    std::vector<Position> route;
    const int cost = finder.FindPath(map, W(c.from), W(c.to), route);
    ExpectWalkable(map, route, cost);
    if (!c.route.empty()) {
      EXPECT_EQ(route, Waypoints(c.route)) << c.from << " to " << c.to;
      continue;
    }
    // The whole map: 141 waypoints less the twenty quests, walked in index order.
    ASSERT_EQ(route.size(), 121u);
    EXPECT_EQ(cost, 120);
    for (size_t i = 1; i < route.size(); ++i) EXPECT_EQ(route[i].x > route[i - 1].x, c.to > c.from) << "step " << i;
  }
}

TEST(Pathfinder, StepCostsChooseTheCheaperRoute) {
  LinkGraph graph;  // a square: 0-1-3 or 0-2-3
  graph.Link(W(0), W(1));
  graph.Link(W(0), W(2));
  graph.Link(W(1), W(3));
  graph.Link(W(2), W(3));
  Pathfinder finder;
  std::vector<Position> route;
  graph.SetCost(W(1), 5);
  EXPECT_EQ(finder.FindPath(graph, W(0), W(3), route), 2);
  EXPECT_EQ(route, Waypoints({0, 2, 3}));
  graph.SetCost(W(1), 1);
  graph.SetCost(W(2), 5);
  EXPECT_EQ(finder.FindPath(graph, W(0), W(3), route), 2);
  EXPECT_EQ(route, Waypoints({0, 1, 3}));
  // Free steps are still a route; a negative step counts as free rather than looping for ever.
  graph.SetCost(W(1), 0);
  graph.SetCost(W(3), 0);
  EXPECT_EQ(finder.FindPath(graph, W(0), W(3), route), 0);
  EXPECT_EQ(route, Waypoints({0, 1, 3}));
  graph.SetCost(W(1), -4);
  graph.SetCost(W(0), -4);
  EXPECT_EQ(finder.FindPath(graph, W(0), W(3), route), 0);
  EXPECT_EQ(route, Waypoints({0, 1, 3}));
}

// Ten thousand cells, a winding way of nearly five thousand steps, under every order of the
// neighbours: the shortest way each time (the Manhattan estimate never overshoots on a grid).
// The same finder then answers small searches, nothing left over from the big one.
TEST(Pathfinder, CrossesATenThousandCellMazeWhateverTheNeighbourOrder) {
  Grid maze = Maze();
  const Position start{0, 0}, end{98, 99};
  const int shortest = maze.ShortestSteps(start, end);
  ASSERT_GT(shortest, 4900);
  const Grid::Step steps[] = {&Position::North, &Position::East, &Position::South, &Position::West};
  std::array<int, 4> order{0, 1, 2, 3};
  Pathfinder finder;
  std::vector<Position> route;
  do {
    maze.SetOrder({steps[order[0]], steps[order[1]], steps[order[2]], steps[order[3]]});
    SCOPED_TRACE(testing::Message() << "order " << order[0] << order[1] << order[2] << order[3]);
    ASSERT_EQ(finder.FindPath(maze, start, end, route), shortest);
    ASSERT_EQ(route.front(), start);
    ASSERT_EQ(route.back(), end);
    ExpectWalkable(maze, route, shortest);
  } while (std::next_permutation(order.begin(), order.end()));

  EXPECT_EQ(finder.FindPath(maze, start, {1, 50}, route), 0);  // inside a wall
  EXPECT_TRUE(route.empty());
  EXPECT_EQ(finder.FindPath(maze, {0, 3}, {0, 0}, route), 3);
  EXPECT_EQ(route, (std::vector<Position>{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST(Pathfinder, OpenGridRoutesAreAsShortAsTheManhattanDistance) {
  Grid grid(100, 100);
  Pathfinder finder;
  std::vector<Position> route;
  const Position corners[] = {{0, 0}, {99, 99}, {0, 99}, {99, 0}, {37, 61}};
  for (const Position& from : corners)
    for (const Position& to : corners) {
      const int cost = finder.FindPath(grid, from, to, route);
      EXPECT_EQ(cost, Pathfinder::Heuristic(from, to));
      if (from == to) continue;
      ASSERT_EQ(route.size(), static_cast<size_t>(cost) + 1);
      ExpectWalkable(grid, route, cost);
    }
}
