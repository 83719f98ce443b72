// The grid cursor driven through the real input manager: keys, pad and pointer strokes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "grid_view/grid_selector.h"
#include "input/input_action.h"

namespace {

using engine::Input;
using engine::Int2;
using SI = SelectorInteraction;

// A 10 x 8 grid of 10-pixel cells with its corner at the window's origin.
class FakeGridView : public IGridView {
 public:
  static constexpr int W = 10, H = 8;
  void Select(int x, int y) override { selected.push_back({x, y}); }
  bool GetCellCoords(engine::Vec2 p, Int2& c) const override {
    c = {static_cast<int>(std::floor(p.x / 10)), static_cast<int>(std::floor(p.y / 10))};
    return IsCoordInside(c);
  }
  bool GetCellCoordsConstrained(engine::Vec2 p, Int2& c) const override {
    const bool inside = GetCellCoords(p, c);
    c = {std::clamp(c.x, 0, W - 1), std::clamp(c.y, 0, H - 1)};
    return inside;
  }
  int GetHorizontalCellCount() const override { return W; }
  int GetVerticalCellCount() const override { return H; }
  bool IsCoordInside(Int2 c) const override { return c.x >= 0 && c.y >= 0 && c.x < W && c.y < H; }
  std::vector<Int2> selected;
};

struct Call {
  Int2 cell;
  SI interaction;
  bool first;
  friend bool operator==(const Call&, const Call&) = default;
};

void PrintTo(const Call& c, std::ostream* os) {
  *os << "(" << c.cell.x << "," << c.cell.y << " i" << static_cast<int>(c.interaction) << (c.first ? " first)" : ")");
}

class RecordingHandler : public IGridSelectorHandler {
 public:
  bool SelectCell(Int2 cell, SI interaction, bool isFirst) override {
    calls.push_back({cell, interaction, isFirst});
    return stopOn.count({cell.x, cell.y}) > 0;
  }
  std::vector<Call> calls;
  std::set<std::pair<int, int>> stopOn;  // cells answered with true (a wrong fill)
};

class GridSelectorTest : public ::testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    Input::Reset();
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
    selector = std::make_unique<GridSelector_PC>(&view, &handler);
    selector->SetInputs(inputs.get(), &touchFill);
    selector->Select(0, 0);
    selector->SetInteractable(true);
  }
  void TearDown() override { Input::Reset(); }

  // One frame: the devices receive `feed`, the manager updates, then the selector.
  void Frame(const std::function<void()>& feed = {}) {
    Input::BeginFrame(DT);
    if (feed) feed();
    inputs->Update(DT);
    selector->Update();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Key(engine::KeyCode key, bool down) {
    Frame([&] { Input::FeedKey(key, down); });
  }
  // Pointer at the centre of cell (x, y) of the fake grid.
  static engine::Vec2 At(float x, float y) { return {x * 10 + 5, y * 10 + 5}; }
  void PointerDown(engine::Vec2 p, int button = 0) {
    Frame([&] {
      Input::FeedPointerPosition(p);
      Input::FeedPointerButton(button, true);
    });
  }
  void PointerMove(engine::Vec2 p) {
    Frame([&] { Input::FeedPointerPosition(p); });
  }
  void PointerUp(int button = 0) {
    Frame([&] { Input::FeedPointerButton(button, false); });
  }

  FakeGridView view;
  RecordingHandler handler;
  Property::PropertyBool touchFill{true};
  std::unique_ptr<Zuvo::InputManager<InputAction>> inputs;
  std::unique_ptr<GridSelector_PC> selector;
};

namespace K = engine::Keys;
const engine::KeyCode FILL = K::Letter('X');
const engine::KeyCode CROSS = K::Letter('C');

TEST_F(GridSelectorTest, APressWrapsRoundTheGridAndARepeatStopsAtTheEdge) {
  selector->Select(9, 0);
  Key(K::Right, true);
  EXPECT_EQ(selector->Selection(), Int2(0, 0));
  Key(K::Right, false);
  Key(K::Down, true);  // row 0 is the bottom: down from it wraps to the top row
  EXPECT_EQ(selector->Selection(), Int2(0, 7));
  Key(K::Down, false);

  selector->Select(7, 3);
  Key(K::Right, true);
  Frames(60);  // a second of repeats
  EXPECT_EQ(selector->Selection(), Int2(9, 3));
  EXPECT_EQ(view.selected.back(), Int2(9, 3));
  EXPECT_TRUE(handler.calls.empty());  // moving without a held key changes nothing
}

TEST_F(GridSelectorTest, AHeldFillKeyPaintsTheCellsTheCursorEnters) {
  Key(FILL, true);
  Key(K::Right, true);
  Key(K::Right, false);
  Key(K::Up, true);
  Key(K::Up, false);
  Key(FILL, false);
  Key(K::Right, true);  // the key is up again: moving paints nothing
  const std::vector<Call> expected = {{{0, 0}, SI::OK, true}, {{1, 0}, SI::OK, false}, {{1, 1}, SI::OK, false}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, AHeldCrossKeyCrossesAlongThePath) {
  Key(CROSS, true);
  Key(K::Up, true);
  const std::vector<Call> expected = {{{0, 0}, SI::Cancel, true}, {{0, 1}, SI::Cancel, false}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, FillAndCrossInTheSameFrameActAsFill) {
  Frame([] {
    Input::FeedKey(FILL, true);
    Input::FeedKey(CROSS, true);
  });
  const std::vector<Call> expected = {{{0, 0}, SI::OK, true}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, AWrongFillWhilePaintingStopsTheHeldDirection) {
  handler.stopOn = {{2, 0}};
  Key(FILL, true);
  Key(K::Right, true);
  Frames(60);
  // The repeat reached (2, 0), the handler answered true, and the cursor stayed there.
  EXPECT_EQ(selector->Selection(), Int2(2, 0));
  EXPECT_EQ(handler.calls.back(), (Call{{2, 0}, SI::OK, false}));
  // Releasing and pressing again moves on, still painting.
  Key(K::Right, false);
  Key(K::Right, true);
  EXPECT_EQ(selector->Selection(), Int2(3, 0));
  EXPECT_EQ(handler.calls.back(), (Call{{3, 0}, SI::OK, false}));
}

TEST_F(GridSelectorTest, OnThePadTheStickMovesAndAWrongFillStopsItsRepeat) {
  auto stick = [this](float x) { Frame([x] { Input::FeedPadAxis(engine::PadAxis::LeftX, x); }); };
  stick(0.5f);
  stick(0);
  ASSERT_FALSE(inputs->IsMouseAndKeyboardMode());
  selector->Select(0, 0);
  handler.stopOn = {{1, 0}};
  Frame([] { Input::FeedPadButton(engine::PadButtons::A, true); });
  stick(1);
  EXPECT_EQ(selector->Selection(), Int2(1, 0));
  Frames(60);
  EXPECT_EQ(selector->Selection(), Int2(1, 0));
  const std::vector<Call> expected = {{{0, 0}, SI::OK, true}, {{1, 0}, SI::OK, false}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, AKeyPressedWhileFrozenNeverPaintsWithAnEarlierGesture) {
  Key(FILL, true);
  Key(FILL, false);
  selector->SetInteractable(false);
  Key(FILL, true);  // pressed while frozen...
  selector->SetInteractable(true);
  Key(K::Right, true);  // ...and still held when the grid listens again
  const std::vector<Call> expected = {{{0, 0}, SI::OK, true}};
  EXPECT_EQ(handler.calls, expected);
  EXPECT_EQ(selector->Selection(), Int2(1, 0));
}

TEST_F(GridSelectorTest, ADiagonalFirstStepMakesAColumnStroke) {
  PointerDown(At(2, 2));
  PointerMove(At(6, 4));
  EXPECT_EQ(selector->StrokeDirection(), Zuvo::Direction2::Vertical);
  const std::vector<Call> expected = {
      {{2, 2}, SI::Select, true}, {{2, 3}, SI::Select, false}, {{2, 4}, SI::Select, false}};
  EXPECT_EQ(handler.calls, expected);
  EXPECT_EQ(selector->Selection(), Int2(2, 4));
}

TEST_F(GridSelectorTest, AStrokeHandsEachCellOverOnceNearestFirst) {
  PointerDown(At(4, 1));
  PointerMove(At(7, 1));  // three cells in one frame
  PointerMove(At(4, 1));  // back over covered cells: nothing
  PointerMove(At(1, 1));  // on the other side, nearest first
  PointerMove(At(7, 1));
  PointerMove(At(8, 1));
  const std::vector<Call> expected = {{{4, 1}, SI::Select, true},  {{5, 1}, SI::Select, false},
                                      {{6, 1}, SI::Select, false}, {{7, 1}, SI::Select, false},
                                      {{3, 1}, SI::Select, false}, {{2, 1}, SI::Select, false},
                                      {{1, 1}, SI::Select, false}, {{8, 1}, SI::Select, false}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, ARestingPointerKeepsHandingOverTheStartCell) {
  PointerDown(At(3, 3));
  Frames(2);
  const std::vector<Call> expected = {
      {{3, 3}, SI::Select, true}, {{3, 3}, SI::Select, false}, {{3, 3}, SI::Select, false}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, DraggingPastTheEdgePaintsUpToTheEdgeCell) {
  PointerDown(At(7, 5));
  PointerMove(At(8, 5));
  PointerMove({400, At(0, 7).y});  // far right of the grid, and off its row
  EXPECT_EQ(selector->Selection(), Int2(9, 5));
  EXPECT_EQ(handler.calls.back(), (Call{{9, 5}, SI::Select, false}));
  EXPECT_EQ(handler.calls.size(), 3u);
}

TEST_F(GridSelectorTest, AWrongFillEndsTheStrokesHandOverForThatFrame) {
  handler.stopOn = {{2, 0}};
  PointerDown(At(0, 0));
  PointerMove(At(4, 0));
  const std::vector<Call> sameFrame = {
      {{0, 0}, SI::Select, true}, {{1, 0}, SI::Select, false}, {{2, 0}, SI::Select, false}};
  EXPECT_EQ(handler.calls, sameFrame);
  // The stretch still covers 3 and 4: they are not handed over later; 5 is, with no interaction.
  PointerMove(At(5, 0));
  EXPECT_EQ(handler.calls.back(), (Call{{5, 0}, SI::None, false}));
  EXPECT_EQ(handler.calls.size(), 4u);
}

TEST_F(GridSelectorTest, TheStrokeInteractionFollowsTheTouchModeAndTheButton) {
  touchFill.Set(false);
  PointerDown(At(1, 1));
  PointerUp();
  touchFill.Set(true);
  PointerDown(At(2, 2), 1);  // a right-button drag crosses
  PointerMove(At(2, 3));
  PointerUp(1);
  const std::vector<Call> expected = {
      {{1, 1}, SI::Cancel, true}, {{2, 2}, SI::Cancel, true}, {{2, 3}, SI::Cancel, false}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, APressOutsideTheGridStartsNothing) {
  PointerDown({150, 20});  // right of the grid
  PointerMove(At(3, 2));
  PointerUp();
  EXPECT_TRUE(handler.calls.empty());
  EXPECT_FALSE(selector->HasStroke());
  EXPECT_EQ(selector->Selection(), Int2(0, 0));
}

TEST_F(GridSelectorTest, NothingHappensWhileNotInteractableAndAHeldStrokeGoesOnAfterwards) {
  PointerDown(At(1, 1));
  selector->SetInteractable(false);
  PointerMove(At(3, 1));
  Key(FILL, true);
  EXPECT_EQ(handler.calls.size(), 1u);
  selector->SetInteractable(true);
  PointerMove(At(4, 1));
  const std::vector<Call> expected = {{{1, 1}, SI::Select, true},
                                      {{2, 1}, SI::Select, false},
                                      {{3, 1}, SI::Select, false},
                                      {{4, 1}, SI::Select, false}};
  EXPECT_EQ(handler.calls, expected);
}

TEST_F(GridSelectorTest, WithoutAHandlerActionsAreDroppedAndTheCursorStillMoves) {
  GridSelector_PC lone(&view, nullptr);
  lone.SetInputs(inputs.get(), nullptr);
  lone.SetInteractable(true);
  Input::BeginFrame(DT);
  Input::FeedKey(FILL, true);
  Input::FeedKey(K::Up, true);
  inputs->Update(DT);
  lone.Update();
  EXPECT_EQ(lone.Selection(), Int2(0, 1));
}

TEST_F(GridSelectorTest, ResetStrokeForgetsTheStrokeInProgress) {
  PointerDown(At(1, 1));
  PointerMove(At(1, 2));
  selector->ResetStroke();
  PointerMove(At(1, 4));
  EXPECT_EQ(handler.calls.size(), 2u);
  EXPECT_FALSE(selector->HasStroke());
}

}  // namespace
