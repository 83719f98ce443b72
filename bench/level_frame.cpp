// One headless frame of a 20x20 level in play: the game's own work (input, states, the level,
// the grid view, layout), drawing excluded. Goal: under 1 ms of CPU.
#include <chrono>
#include <cstdio>

#include "core/game.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "level/game_state_level.h"
#include "scenes/scenes.h"

namespace {
const float kDt = 1.0f / 60.0f;

void Press(engine::KeyCode key) {
  engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, true); });
  engine::Engine::Frame(kDt);
  engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, false); });
  engine::Engine::Frame(kDt);
}

bool RunUntil(Game::StateID id) {
  for (int i = 0; i < 2000; ++i) {
    Game* g = Game::Get();
    if (g && g->IsRunning() && g->states.GetCurrentState() == g->states.GetState(id) && !g->states.IsChanging())
      return true;
    engine::Engine::Frame(kDt);
  }
  return false;
}
}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineOptions options;
  options.headless = true;
  if (!engine::Engine::Init(options)) return 1;
  engine::Engine::SetRenderEveryFrame(false);
  engine::Localization::Init("english");
  scenes::RegisterAll();
  scenes::StartBoot({});
  if (!RunUntil(Game::StateID::TITLE)) return 1;
  Press(engine::Keys::Return);
  if (!RunUntil(Game::StateID::MAP)) return 1;
  for (int i = 0; i < 4; ++i) Press(engine::Keys::Right);  // the 20x20 level
  Press(engine::Keys::Return);
  if (!RunUntil(Game::StateID::LEVEL) || GameStateLevel::Current(*Game::Get())->Board().Width() != 20) {
    std::fprintf(stderr, "the 20x20 level did not start\n");
    return 1;
  }
  for (int i = 0; i < 120; ++i) engine::Engine::Frame(kDt);

  // Idle frames, then frames with the cursor walking the grid and crossing cells.
  auto measure = [](const char* label, int frames, auto&& eachFrame) {
    const std::clock_t c0 = std::clock();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) eachFrame(i);
    const double cpu = 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC / frames;
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
    std::printf("20x20 level, %s: %.3f ms CPU per frame (%.3f ms wall), drawing excluded\n", label, cpu, wall);
  };
  measure("idle", 2000, [](int) { engine::Engine::Frame(kDt); });
  measure("cursor moving and crossing", 2000, [](int i) {
    const engine::KeyCode key = (i % 4 == 0) ? engine::Keys::Right : (i % 4 == 2 ? engine::Keys::Letter('c') : 0);
    if (key) engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, true); });
    engine::Engine::Frame(kDt);
    if (key) engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, false); });
  });
  engine::Engine::Shutdown();
  return 0;
}
