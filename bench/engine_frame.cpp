// Measures the engine's frame on a steady scene: process start to the first presented frame,
// heap allocations per frame after warm-up (every malloc in the process, SDL's included), the
// average frame time and the peak resident memory.
//
//   bench_engine_frame [--window] [--frames N] [--width W] [--height H] [--shot FILE.png]
//
// Prints "first_frame_epoch_ns=<CLOCK_REALTIME>" so a script can subtract its own launch time.
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "counting_malloc.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace {

using namespace engine;

void BuildScene(Scene& scene) {
  Node* camNode = scene.CreateRoot("Camera");
  camNode->SetLocalPosition({0, 0, -10});
  auto* cam = camNode->AddComponent<Camera>();
  cam->orthographicSize = 5.4f;
  cam->backgroundColor = {0.1f, 0.12f, 0.16f, 1};
  // A 20x20 board of cells, as a large level shows.
  Picture cell;
  cell.width = cell.height = 8;
  for (int i = 0; i < 64; ++i) cell.rgba.insert(cell.rgba.end(), {240, 230, 210, 255});
  auto sprite = Sprite::Create(std::make_shared<Texture>(cell), {0, 0, 8, 8}, {0.5f, 0.5f}, 20);
  Node* board = scene.CreateRoot("Board");
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      Node* n = board->CreateChild("Cell");
      n->SetLocalPosition({(x - 10) * 0.42f, (y - 10) * 0.42f, 0});
      auto* r = n->AddComponent<SpriteRenderer>();
      r->SetSprite(sprite);
      r->SetSortingOrder((x + y) % 3);
    }
  ui::Canvas* canvas = ui::CreateCanvas(scene, "Canvas");
  ui::CreateEventSystem(scene);
  ui::CreateText(canvas->GetNode(), "Title", {0, 440}, {1200, 120}, "Nonoquest", 96);
  for (int i = 0; i < 4; ++i)
    ui::CreateButton(canvas->GetNode(), "Button", {-700, 200.0f - i * 130}, {360, 110}, "Menu entry");
  for (int i = 0; i < 10; ++i)
    ui::CreateImage(canvas->GetNode(), "Heart", {500.0f + i * 40, -480}, {36, 36}, {0.9f, 0.2f, 0.3f, 1});
}

long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const auto t0 = std::chrono::steady_clock::now();
  EngineOptions o;
  o.headless = true;
  o.vsync = false;
  int frames = 600;
  const char* shot = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--window"))
      o.headless = false;
    else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--width") && i + 1 < argc)
      o.width = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--height") && i + 1 < argc)
      o.height = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc)
      shot = argv[++i];
  }
  if (!Engine::Init(o)) return 1;
  World::RegisterScene("Bench", BuildScene);
  World::LoadSceneNow("Bench");
  Engine::Frame(1.0f / 60);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("first_frame_epoch_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::printf("main_to_first_frame_ms=%.1f\n", firstMs);

  for (int i = 0; i < 120; ++i) Engine::Frame(1.0f / 60);  // warm-up: caches, controllers, buffers
  const long before = g_allocs.load();
  const auto f0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Engine::Frame(1.0f / 60);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count();
  const long allocs = g_allocs.load() - before;
  std::printf("backend=%s size=%dx%d frames=%d\n", Engine::GetBackend()->Name(), Engine::ScreenSize().x,
              Engine::ScreenSize().y, frames);
  std::printf("allocations_per_frame=%.3f (total %ld)\n", static_cast<double>(allocs) / frames, allocs);
  std::printf("frame_ms_avg=%.3f\n", ms / frames);
  std::printf("peak_rss_mb=%.1f\n", PeakRssKb() / 1024.0);
  if (shot && !Engine::GetBackend()->Screenshot(shot)) std::printf("screenshot failed\n");
  Engine::Shutdown();
  return 0;
}
