// The toolkit's per-frame hot paths: a dispatcher send, a tween update, a timeline run in the
// task runner. Each reports heap allocations per iteration next to its time; the tween update
// and the dispatcher send are meant to allocate nothing once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/graphic.h"
#include "engine/scene.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "toolkit/task_runner.h"
#include "toolkit/timeline.h"
#include "toolkit/tween_system.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocation functions (malloc-backed on both sides).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Counter {
  int hits = 0;
  void OnHit(MonsterHitEvent) { ++hits; }
};

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_DispatcherSend(benchmark::State& state) {
  auto& bus = Zuvo::EventDispatcher::Global();
  bus.Reset();
  std::vector<Counter> receivers(static_cast<size_t>(state.range(0)));
  for (auto& r : receivers) bus.AddListener(&r, &Counter::OnHit);
  bus.Send(MonsterHitEvent{});
  const long before = g_allocations.load();
  for (auto _ : state) bus.Send(MonsterHitEvent{});
  ReportAllocations(state, before);
  bus.Reset();
}
BENCHMARK(BM_DispatcherSend)->Arg(1)->Arg(8)->Arg(64);

class TintedGraphic : public engine::Graphic {};

void BM_TweenUpdate(benchmark::State& state) {
  engine::World::RegisterScene("Bench", [](engine::Scene&) {});
  engine::Scene* scene = engine::World::LoadSceneNow("Bench");
  SimpleTween::TweenSystem tweener;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    engine::Node* node = scene->CreateRoot("monster");
    node->AddComponent<TintedGraphic>();
    tweener.Position(node, {1, 2, 0}, 1e9f, 777);
    tweener.Scale(node, 2.0f, 1e9f, 0);
    tweener.UIColor(node, {1, 1, 1, 0}, 1e9f, 0);
  }
  tweener.Update(0);
  const long before = g_allocations.load();
  for (auto _ : state) {
    tweener.Update(1e-3f);
    benchmark::DoNotOptimize(tweener.IsTagActive(777));
  }
  ReportAllocations(state, before);
  tweener.Clear();
  engine::World::Reset(true);
}
BENCHMARK(BM_TweenUpdate)->Arg(3)->Arg(30)->Arg(300);

// Tweens that finish and are replaced every frame: the pooled graphics lists keep it off the heap
// apart from the handles' first anchors, which exist before the loop.
void BM_TweenChurn(benchmark::State& state) {
  engine::World::RegisterScene("Bench", [](engine::Scene&) {});
  engine::Scene* scene = engine::World::LoadSceneNow("Bench");
  engine::Node* node = scene->CreateRoot("panel");
  node->AddComponent<TintedGraphic>();
  SimpleTween::TweenSystem tweener;
  for (int i = 0; i < 4; ++i) tweener.UIColor(node, {1, 1, 1, 0}, 0, 0);
  tweener.Update(1);
  const long before = g_allocations.load();
  for (auto _ : state) {
    tweener.UIColor(node, {1, 1, 1, 0}, 0, 0);
    tweener.Update(1);
  }
  ReportAllocations(state, before);
  engine::World::Reset(true);
}
BENCHMARK(BM_TweenChurn);

void BM_TimelineRun(benchmark::State& state) {
  Zuvo::TaskRunner runner;
  Zuvo::Timeline timeline;
  int fired = 0;
  for (float t : {0.0f, 0.5f, 1.0f, 1.5f})
    timeline.Call(
        t, [&fired](int step) { fired += step; }, 1);
  const long before = g_allocations.load();
  for (auto _ : state) {
    runner.Run(&timeline);
    while (runner.IsRunning(&timeline)) runner.Update(1.0f / 60);
  }
  ReportAllocations(state, before);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimelineRun);

}  // namespace

BENCHMARK_MAIN();
