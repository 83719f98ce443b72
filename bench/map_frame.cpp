// The walked world map, headless: all 141 waypoints open, the hero put near the start and sent
// back and forth along a long route across the village and the plain (the path finder's route,
// the banner naming each waypoint he passes, the camera following). Reported: the game's own
// work per frame (input, states, the walk, the hero's figure, layout) and its heap allocations
// per frame, drawing excluded; the same frames drawn by the off-screen software renderer at
// 1920x1080, average and slowest; and a path search across the whole map, from the doorstep to
// the last level. Goals: under 1 ms of CPU a frame, a path search under 50 us.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/game.h"
#include "counting_malloc.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "fresh_data_folder.h"
#include "headless_game.h"
#include "map/game_state_map.h"
#include "map/map_walker.h"
#include "map/view_map.h"

static long g_frameAllocs = 0;  // allocations inside frames, not in the bench's own set-up

namespace {
using namespace bench;
// The two ends of the walk: the village's gate and the plain's last level, 27 links apart.
const int kRouteStart = 1, kRouteEnd = 28;

void CountedFrame() {
  const long before = g_allocs.load();
  engine::Engine::Frame(kDt);
  g_frameAllocs += g_allocs.load() - before;
}
}  // namespace

int main() {
  const FreshDataFolder data("nonoquest-bench-map");
  if (!StartNewGameOnTheMap()) return 1;
  auto* map = dynamic_cast<GameStateMap*>(Game::Get()->states.GetState(Game::StateID::MAP));
  if (!map || !map->view || map->view->World().Count() < kRouteEnd + 1) return Fail("the map has no route to walk");
  ViewMap& view = *map->view;
  MapWalker& walker = view.Walker();
  for (int i = 0; i < view.World().Count(); ++i) walker.SetWalkable(i, true);
  map->WarpTo(kRouteStart);
  for (int i = 0; i < 10; ++i) engine::Engine::Frame(kDt);

  // Back and forth along the route: each time the hero stands at one end he is sent to the other.
  int target = kRouteEnd;
  int legs = 0;
  auto walkFrame = [&](int) {
    if (!walker.IsWalking() && walker.Current() == target) {
      target = target == kRouteEnd ? kRouteStart : kRouteEnd;
      ++legs;
    }
    if (!walker.IsWalking()) walker.SetDestination(target, true);
    CountedFrame();
  };
  auto measure = [&](const char* label, int frames, auto&& eachFrame) {
    const std::clock_t c0 = std::clock();
    const auto t0 = std::chrono::steady_clock::now();
    g_frameAllocs = 0;
    long long redrawn = 0;
    double slowest = 0;
    int walkingFrames = 0;
    for (int i = 0; i < frames; ++i) {
      const auto f0 = std::chrono::steady_clock::now();
      eachFrame(i);
      slowest =
          std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count());
      redrawn += engine::Engine::LastRenderStats().redrawnPixels;
      walkingFrames += walker.IsWalking() ? 1 : 0;
    }
    const double cpu = 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC / frames;
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
    std::printf(
        "map of %d waypoints, %s: %.3f ms CPU per frame (%.3f ms wall, slowest %.2f ms), %.2f allocations per "
        "frame, walking %d%% of the frames, %.1f%% of the screen redrawn\n",
        view.World().Count(), label, cpu, wall, slowest, static_cast<double>(g_frameAllocs) / frames,
        100 * walkingFrames / frames, 100.0 * static_cast<double>(redrawn) / frames / (1920.0 * 1080.0));
  };
  // One leg first, so that every text, sprite and route the walk needs has been met once.
  // Until the hero stands at the end of the leg he is on.
  auto settle = [&] {
    for (int i = 0; i < 60 * 120 && walker.IsWalking(); ++i) engine::Engine::Frame(kDt);
    for (int i = 0; i < 10; ++i) engine::Engine::Frame(kDt);
  };
  while (legs < 2) walkFrame(0);
  settle();
  measure("standing, drawing excluded", 600, [](int) { CountedFrame(); });
  measure("walking the route, drawing excluded", 3000, walkFrame);
  engine::Engine::SetRenderEveryFrame(true);
  settle();
  measure("drawn at 1920x1080, standing", 300, [](int) { CountedFrame(); });
  measure("drawn at 1920x1080, walking the route", 1200, walkFrame);
  std::printf("route legs walked: %d\n", legs);

  // A search across the whole map, doorstep to last level, on a walker of its own.
  MapWalker finder(view.World());
  const int last = view.World().Count() - 1;
  const int searches = 5000;
  double totalUs = 0, slowestUs = 0;
  long searchAllocs = 0;
  size_t steps = 0;
  for (int i = 0; i < searches + 50; ++i) {
    finder.PlaceOn(0);
    const long before = g_allocs.load();
    const auto s0 = std::chrono::steady_clock::now();
    finder.SetDestination(last, true);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - s0).count();
    if (i < 50) continue;  // the finder meets the graph first
    searchAllocs += g_allocs.load() - before;
    totalUs += us;
    slowestUs = std::max(slowestUs, us);
    steps = finder.Ahead().size();
  }
  std::printf(
      "path search from waypoint 0 to %d (%zu steps): %.2f us on average, slowest %.2f us, %.2f "
      "allocations per search\n",
      last, steps, totalUs / searches, slowestUs, static_cast<double>(searchAllocs) / searches);

  engine::Engine::Shutdown();
  return 0;
}
