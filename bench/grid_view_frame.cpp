// One frame of a generated 20x20 grid view's own work, drawing excluded: the engine's update
// passes over the grid's nodes (cells, marks, lines, strips, numbers, pictograms, cursor), the
// drops' clocks, the side material's fade. Variants add a cursor move every frame (strip
// highlights) and the fire aiming overlays pulsing on a row and a column. The grid's build
// for a level is measured too.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "grid_view/sprite_grid_view.h"
#include "grid_view/sprite_grid_view_builder.h"
#include "puzzle/grid_data.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

struct GridScene {
  GridScene() {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineOptions o;
    o.headless = true;
    engine::Engine::Init(o);
    engine::Engine::SetRenderEveryFrame(false);
    engine::World::RegisterScene("GridBench", [](engine::Scene&) {});
    engine::Scene* scene = engine::World::LoadSceneNow("GridBench");
    engine::Node* cam = scene->CreateRoot("Camera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    view = BuildSpriteGridView(scene->CreateRoot("Level"))->GetComponent<SpriteGridView>();
    // A busy picture: every third cell filled, so each line has several clue numbers.
    data.Alloc(20, 20);
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) data.SetCell(x, y, (x * 7 + y * 3) % 3 != 0);
    view->Generate(LevelStyle{}, &data);
    for (int i = 0; i < 20; i += 4) {
      view->RevealCell(i, i, CellStatus::Filled);
      view->ShowItemOnRow(i, ItemID::Heart);
    }
    for (int i = 0; i < 10; ++i) engine::Engine::Frame(DT);
  }
  ~GridScene() {
    engine::Engine::Shutdown();
    engine::World::Reset(true);
  }
  SpriteGridView* view = nullptr;
  puzzle::GridData data;
};

void BM_GridViewFrameIdle(benchmark::State& state) {
  GridScene scene;
  for (auto _ : state) engine::Engine::Frame(DT);
}
BENCHMARK(BM_GridViewFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_GridViewFrameCursorMoving(benchmark::State& state) {
  GridScene scene;
  int i = 0;
  for (auto _ : state) {
    ++i;
    scene.view->Select(i % 20, (i / 20) % 20);
    engine::Engine::Frame(DT);
  }
}
BENCHMARK(BM_GridViewFrameCursorMoving)->Unit(benchmark::kMicrosecond);

void BM_GridViewFrameFireAiming(benchmark::State& state) {
  GridScene scene;
  scene.view->SetSelectionType(GridSelectionTypeID::CrossLines);
  int i = 0;
  for (auto _ : state) {
    if (++i % 8 == 0) scene.view->Select((i / 8) % 20, 7);
    engine::Engine::Frame(DT);
  }
}
BENCHMARK(BM_GridViewFrameFireAiming)->Unit(benchmark::kMicrosecond);

void BM_GridViewGenerate20x20(benchmark::State& state) {
  GridScene scene;
  for (auto _ : state) {
    scene.view->Generate(LevelStyle{}, &scene.data);
    engine::Engine::Frame(DT);  // the previous grid's nodes go at the end of the frame
  }
}
BENCHMARK(BM_GridViewGenerate20x20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
