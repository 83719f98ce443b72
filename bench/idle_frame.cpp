// Heap allocations and time per frame of the idle title screen after warm-up, headless.
// Goal: no allocation at all once the title is shown and its texts are drawn.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/game.h"
#include "engine/engine.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "fresh_data_folder.h"
#include "scenes/scenes.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

int main() {
  engine::Log::SetConsoleEnabled(false);
  const FreshDataFolder data("nonoquest-bench-idle");
  engine::EngineOptions options;
  options.headless = true;
  if (!engine::Engine::Init(options)) return 1;
  engine::Localization::Init("english");
  scenes::RegisterAll();
  scenes::StartBoot({});
  const float dt = 1.0f / 60.0f;
  for (int i = 0; i < 600; ++i) {
    engine::Engine::Frame(dt);
    Game* g = Game::Get();
    if (g && g->IsRunning() && g->states.GetCurrentState() == g->states.GetState(Game::StateID::TITLE) &&
        !g->states.IsChanging())
      break;
  }
  for (int i = 0; i < 120; ++i) engine::Engine::Frame(dt);  // warm-up: caches, pools, fades

  const int frames = 600;
  const long before = g_allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine::Engine::Frame(dt);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const long allocations = g_allocations.load() - before;
  std::printf("idle title: %.3f allocations per frame (%ld in %d frames), %.3f ms per frame (drawing included)\n",
              static_cast<double>(allocations) / frames, allocations, frames, ms / frames);
  engine::Engine::Shutdown();
  return 0;
}
