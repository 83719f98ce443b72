// One headless frame of a 20x20 level in play against three monsters, their timers charging,
// drops falling, then with blows landing on the hero, coins flying and completed lines
// flashing: the game's own work (input, states, the level, the
// fight, the grid view, layout) and its heap allocations per frame, drawing excluded; then the
// same frames drawn by the off-screen software renderer. Goals: under 1 ms of CPU and no
// allocation per frame once the level runs; a drawn frame under 6 ms.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "counting_malloc.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "fresh_data_folder.h"
#include "grid_view/sprite_grid_view.h"
#include "headless_game.h"
#include "level/fx/fx_manager.h"
#include "level/game_state_level.h"
#include "level/views/hero_life_view.h"
#include "map/game_state_map.h"
#include "map/view_map.h"

static long g_frameAllocs = 0;  // allocations inside frames, not in the bench's own input feed

namespace {
using namespace bench;
const char* const kLevel = "20x20_monkey";  // three monsters on a 20x20

// One frame, counting the allocations made inside it.
void CountedFrame() {
  const long before = g_allocs.load();
  engine::Engine::Frame(kDt);
  g_frameAllocs += g_allocs.load() - before;
}
}  // namespace

int main() {
  const FreshDataFolder data("nonoquest-bench-level");
  if (!StartNewGameOnTheMap()) return 1;
  auto* map = dynamic_cast<GameStateMap*>(Game::Get()->states.GetState(Game::StateID::MAP));
  // The hero put on the level's waypoint, as a development build may, then the level entered.
  const int index = map && map->view ? map->view->World().IndexOfLevel(kLevel) : -1;
  if (index >= 0) map->WarpTo(index);
  // Confirm, then through the level's intro dialog if it has one.
  for (int i = 0; i < 12 && !Game::Get()->states.IsChanging() && !InState(Game::StateID::LEVEL); ++i)
    Press(engine::Keys::Return);
  GameStateLevel* level = RunUntil(Game::StateID::LEVEL) ? GameStateLevel::Current(*Game::Get()) : nullptr;
  if (index < 0 || !level || level->Board().Width() != 20 || level->GetOpponents().Monsters().size() != 3) {
    std::fprintf(stderr, "the three-monster 20x20 level %s did not start\n", kLevel);
    engine::Engine::Shutdown();
    return 1;
  }
  // Zen mode keeps the hero standing through every measured attack, so the fight goes on.
  Game::Get()->options.SetZen(true);
  // Past the first 20 s, so that drops fall during the measured frames.
  for (int i = 0; i < 60 * 22; ++i) engine::Engine::Frame(kDt);

  // Idle frames, then frames with the cursor walking the grid and crossing cells.
  auto measure = [level](const char* label, int frames, auto&& eachFrame) {
    const std::clock_t c0 = std::clock();
    const auto t0 = std::chrono::steady_clock::now();
    g_frameAllocs = 0;
    size_t mostDrops = 0;
    long long redrawn = 0;
    double slowest = 0;
    for (int i = 0; i < frames; ++i) {
      const auto f0 = std::chrono::steady_clock::now();
      eachFrame(i);
      slowest =
          std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count());
      mostDrops = std::max(mostDrops, level->ActiveDrops().size());
      redrawn += engine::Engine::LastRenderStats().redrawnPixels;
    }
    const long allocs = g_frameAllocs;
    const double cpu = 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC / frames;
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
    std::printf(
        "20x20 level, 3 monsters, %s: %.3f ms CPU per frame (%.3f ms wall, slowest %.2f ms), %.2f allocations "
        "per frame, up to %zu drops lying, %.1f%% of the screen redrawn, %s\n",
        label, cpu, wall, slowest, static_cast<double>(allocs) / frames, mostDrops,
        100.0 * static_cast<double>(redrawn) / frames / (1920.0 * 1080.0),
        level->GetState() == GameStateLevel::State::Play ? "still in play" : "no longer in play");
  };
  measure("idle, drawing excluded", 2000, [](int) { CountedFrame(); });
  auto walkAndCross = [](int i) {
    const engine::KeyCode key = (i % 4 == 0) ? engine::Keys::Right : (i % 4 == 2 ? engine::Keys::Letter('c') : 0);
    if (key) engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, true); });
    CountedFrame();
    if (key) engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, false); });
  };
  measure("cursor moving and crossing, drawing excluded", 2000, walkAndCross);
  // Blows landing every second (zen mode keeps the hero standing), a coin flying four times a
  // second and a line flashing three times a second: every effect comes from the copies made
  // when the level loaded.
  auto blowsCoinsAndFlashes = [level](int i) {
    if (i % 60 == 0) level->AttackPlayer(0, false);
    if (i % 15 == 0 && level->fxManager && level->playerLifeView)
      level->fxManager->Spawn(FxID::Coin, {0, 0, 0}, level->playerLifeView->heartsRoot, level->fxManager->GetNode());
    if (i % 20 == 0) level->GridView()->FlashRow(i / 20 % 20);
    CountedFrame();
  };
  measure("blows, coins and flashes, drawing excluded", 2000, blowsCoinsAndFlashes);
  // The same level drawn: every frame goes through the off-screen software renderer at
  // 1920x1080, as a player without a graphics card sees it.
  engine::Engine::SetRenderEveryFrame(true);
  measure("drawn at 1920x1080, idle", 1200, [](int) { CountedFrame(); });
  measure("drawn at 1920x1080, cursor moving and crossing", 1200, walkAndCross);
  measure("drawn at 1920x1080, blows, coins and flashes", 1200, blowsCoinsAndFlashes);

  engine::Engine::Shutdown();
  return 0;
}
