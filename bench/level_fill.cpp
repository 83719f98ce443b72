// What one fill costs on a 20x20 level: the whole cascade (the cell, the groups of its row and
// column, the known cells, every row and column again, completed lines). Goal: under 50 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/resources.h"
#include "level/level_board.h"
#include "puzzle/grid_data_loader.h"

namespace {
class SilentHandler : public LevelBoardHandler {
 public:
  bool IsItemInUse() const override { return false; }
  void CancelItemUse() override {}
  void UseTargettedItem(engine::Int2) override {}
  void OnMistake(engine::Int2) override {}
  void DamageMonster(int lines) override { benchmark::DoNotOptimize(lines); }
  void CollectDropOnLine(bool, int) override {}
  void PlaySound(const char*) override {}
  bool IsAutoFillOn() const override { return autoFill; }
  bool autoFill = false;
};

puzzle::GridData LoadSpider() {
  auto picture = engine::Resources::LoadDesignPicture("Levels/20x20_giant_spider/picture");
  puzzle::GridData grid;
  std::string error;
  if (picture) {
    puzzle::PictureView view{picture->width, picture->height, picture->rgba.data(), picture->rgba.size()};
    puzzle::GridDataLoader::TryLoad(view, grid, error);
  }
  return grid;
}

void SolveByFills(benchmark::State& state, bool autoFill) {
  const puzzle::GridData pristine = LoadSpider();
  if (pristine.Width() != 20) {
    state.SkipWithError("the 20x20 level picture is missing");
    return;
  }
  std::vector<engine::Int2> cells;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      if (pristine.IsGoodCell(x, y)) cells.push_back({x, y});
  SilentHandler handler;
  handler.autoFill = autoFill;
  LevelBoard board;
  for (auto _ : state) {
    state.PauseTiming();
    puzzle::GridData grid = pristine;
    board.Reset(&grid, nullptr, &handler);
    state.ResumeTiming();
    for (engine::Int2 c : cells) board.SelectCell(c, SelectorInteraction::OK, true);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
  state.counters["fills"] = static_cast<double>(cells.size());
}
}  // namespace

// Time per item = the average cost of one fill over a whole solve, cascade included.
BENCHMARK_CAPTURE(SolveByFills, AutoFillOff, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveByFills, AutoFillOn, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
