// The on-screen pad and buttons on a headless screen, pressed by real touches through the UI's
// event system, read through the game's input manager as the grid reads them.
#include <gtest/gtest.h>

#include <map>

#include "engine/headless_fixture.h"

#include "core/game.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "persistence/options.h"
#include "touch/mobile_inputs.h"
#include "touch/touch_adapters.h"
#include "touch/touch_controls_layout.h"
#include "touch/touch_dpad.h"
#include "ui/ui_builder.h"

namespace {
using engine::Input;
using Zuvo::Direction4;

// Reads the actions during the frame, after the UI's event system, as the grid does; the
// controls forget their presses late in the frame.
class ActionProbe final : public engine::Component {
 public:
  Zuvo::IInputManager<InputAction>* inputs = nullptr;
  std::map<InputAction, std::pair<bool, bool>> seen;  // went down, held

 protected:
  void Update() override {
    if (!inputs) return;
    for (InputAction a : {InputAction::UP, InputAction::DOWN, InputAction::LEFT, InputAction::RIGHT,
                          InputAction::GRID_FILL, InputAction::PAUSE})
      seen[a] = {inputs->GetActionStart(a), inputs->GetAction(a)};
  }
};

class TouchControlsTest : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override {
    Open(1920, 1080);
    engine::World::RegisterScene("Touch", [this](engine::Scene& s) {
      engine::Node* root = s.CreateRoot("GameRoot");
      game = root->AddComponent<Game>();
      game->inputManager = std::make_unique<Zuvo::InputManager<InputAction>>();
      BindGameKeys(*game->inputManager);
      game->inputs = game->inputManager.get();
      engine::Node* es = s.CreateRoot("EventSystem");
      es->AddComponent<engine::ui::EventSystem>();
      es->AddComponent<engine::ui::StandaloneInputModule>();
      engine::Node* canvas = UI::MakeCanvasRoot(s, "Canvas", 0);
      // A 300x300 pad whose centre is at (200, 700) on the 1920x1080 screen.
      engine::Node* padNode = UI::MakeRect(canvas, "Pad", UI::Anchors::Point(0, 0), {200, 380}, {300, 300});
      UI::MakePanel(padNode, "Plate", UI::Anchors::Stretch(), {0, 0}, {0, 0}, engine::Color::White());
      pad = padNode->AddComponent<TouchDPad>();
      adapter = padNode->AddComponent<TouchDPadAdapter>();
      auto* fillImage =
          UI::MakePanel(canvas, "Fill", UI::Anchors::Point(0, 0), {1700, 200}, {160, 160}, engine::Color::White());
      fill = fillImage->GetNode()->AddComponent<TouchPadButtonAdapater>();
      fill->inputAction = InputAction::GRID_FILL;
      auto* pauseImage =
          UI::MakePanel(canvas, "Pause", UI::Anchors::Point(0, 1), {100, -100}, {120, 120}, engine::Color::White());
      pause = pauseImage->GetNode()->AddComponent<TouchButtonAdapter>();
      pause->inputAction = InputAction::PAUSE;
      probe = s.CreateRoot("Probe")->AddComponent<ActionProbe>();
      probe->inputs = game->inputs;
    });
    engine::World::LoadSceneNow("Touch");
    Frame();
  }
  void Frame(std::function<void()> feed = {}) {  // hides the fixture's
    if (feed) engine::Engine::QueueInput(std::move(feed));
    engine::Engine::Frame(1.0f / 60.0f);
    game->inputs->Update(1.0f / 60.0f);  // the root's input step, for the next frame's reads
  }
  // Reads as the grid does during the frame, after the event system ran.
  void Touch(int64_t finger, engine::Vec2 p, bool down, bool up) {
    Frame([=] { Input::FeedTouch(finger, p, down, up); });
  }

  bool Down(InputAction a) { return probe->seen[a].first; }
  bool Held(InputAction a) { return probe->seen[a].second; }

  ActionProbe* probe = nullptr;
  Game* game = nullptr;
  TouchDPad* pad = nullptr;
  TouchDPadAdapter* adapter = nullptr;
  TouchPadButtonAdapater* fill = nullptr;
  TouchButtonAdapter* pause = nullptr;
};

TEST_F(TouchControlsTest, DeadZoneThenSlideRightPressesRightOnceAndHoldsIt) {
  Touch(1, {205, 700}, true, false);  // in the dead zone
  EXPECT_TRUE(pad->IsHeld());
  EXPECT_EQ(pad->CurrentDirection(), Direction4::None);
  EXPECT_FALSE(Held(InputAction::RIGHT));
  Touch(1, {330, 700}, false, false);  // out to the right
  EXPECT_EQ(pad->CurrentDirection(), Direction4::Right);
  EXPECT_TRUE(Down(InputAction::RIGHT));
  EXPECT_FALSE(Held(InputAction::LEFT));
  Frame();
  EXPECT_FALSE(Down(InputAction::RIGHT));  // went down for one frame only
  EXPECT_TRUE(Held(InputAction::RIGHT));
  Touch(1, {200, 580}, false, false);  // up the screen is Up
  EXPECT_TRUE(Down(InputAction::UP));
  EXPECT_FALSE(Held(InputAction::RIGHT));
  Touch(1, {200, 580}, false, true);
  EXPECT_FALSE(Held(InputAction::UP));
  EXPECT_FALSE(pad->IsHeld());
}

TEST_F(TouchControlsTest, ASecondFingerOnAHeldPadIsIgnoredUntilTheFirstLifts) {
  Touch(1, {330, 700}, true, false);
  Touch(2, {80, 700}, true, false);  // the left arm, by another finger
  EXPECT_EQ(pad->CurrentDirection(), Direction4::Right);
  Touch(1, {330, 700}, false, true);
  EXPECT_FALSE(pad->IsHeld());
  Touch(2, {70, 700}, false, false);  // still down: it never took the pad
  EXPECT_FALSE(pad->IsHeld());
  EXPECT_FALSE(Held(InputAction::LEFT));
}

TEST_F(TouchControlsTest, PadButtonsAndTapButtonsReachTheInputManager) {
  Touch(3, {1780, 800}, true, false);  // on fill
  EXPECT_TRUE(fill->IsPressed());
  EXPECT_TRUE(Down(InputAction::GRID_FILL));
  Frame();
  EXPECT_FALSE(Down(InputAction::GRID_FILL));
  EXPECT_TRUE(Held(InputAction::GRID_FILL));
  Touch(3, {1780, 800}, false, true);
  EXPECT_FALSE(Held(InputAction::GRID_FILL));
  // simulate_pressed holds without a finger, and never goes down
  fill->simulate_pressed = true;
  Frame();
  EXPECT_TRUE(Held(InputAction::GRID_FILL));
  EXPECT_FALSE(Down(InputAction::GRID_FILL));
  fill->simulate_pressed = false;
  // a tap: down and held for the rest of that frame only
  Touch(4, {160, 160}, true, false);
  EXPECT_FALSE(Held(InputAction::PAUSE));  // a click needs the release
  Touch(4, {160, 160}, false, true);
  EXPECT_TRUE(Down(InputAction::PAUSE));
  EXPECT_TRUE(Held(InputAction::PAUSE));
  Frame();
  EXPECT_FALSE(Held(InputAction::PAUSE));
  // a hidden set of controls takes its actions away with it
  fill->GetNode()->SetActive(false);
  fill->simulate_pressed = true;
  Frame();
  EXPECT_FALSE(Held(InputAction::GRID_FILL));
}

TEST_F(TouchControlsTest, AFingerPutsTheGameOnTouchAndTheMouseTakesItBack) {
  EXPECT_EQ(game->deviceUse.Current(), Zuvo::InputDevice::MouseKeyboard);
  Frame([] { Input::FeedTouch(5, {900, 500}, true, false); });
  game->deviceUse.Update(game->inputs->IsMouseAndKeyboardMode());
  EXPECT_TRUE(game->deviceUse.IsTouch());
  Frame([] { Input::FeedTouch(5, {920, 500}, false, true); });
  game->deviceUse.Update(game->inputs->IsMouseAndKeyboardMode());
  EXPECT_TRUE(game->deviceUse.IsTouch());  // the finger moved the pointer: still touch
  Frame([] { Input::FeedPointerPosition({10, 10}); });
  game->deviceUse.Update(game->inputs->IsMouseAndKeyboardMode());
  EXPECT_EQ(game->deviceUse.Current(), Zuvo::InputDevice::MouseKeyboard);
}

class TouchDPadPivot : public engine::testing::HeadlessTest {};

TEST_F(TouchDPadPivot, AnOffCentrePivotIsReportedOnceAndCentred) {
  engine::World::RegisterScene("Pivot", [](engine::Scene& s) {
    engine::Node* canvas = UI::MakeCanvasRoot(s, "Canvas", 0);
    engine::Node* n = UI::MakeRect(canvas, "Pad", UI::Anchors::Point(0, 0), {0, 0}, {100, 100});
    n->GetComponent<engine::ui::RectTransform>()->SetPivot({0, 0});
    n->AddComponent<TouchDPad>();
    EXPECT_EQ(n->GetComponent<engine::ui::RectTransform>()->Pivot(), engine::Vec2(0.5f, 0.5f));
  });
  engine::World::LoadSceneNow("Pivot");
  int reports = 0;
  for (const engine::LogEntry& e : engine::Log::RecentProblems())
    reports += e.text == "TouchDPad require a central pivot.";
  EXPECT_EQ(reports, 1);
}

TEST(TouchControlsLayoutTest, ControlsStayOnScreenAndApartAtEveryShape) {
  for (engine::Int2 screen : {engine::Int2{1080, 1920}, {1920, 1080}, {1280, 720}, {1024, 768}}) {
    const TouchControlsLayout l = TouchControlsLayout::For(screen);
    for (engine::Rect r : {l.dpad, l.fill, l.cross, l.toggleFill, l.toggleCross, l.pause, l.bag}) {
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, screen.x);
      EXPECT_LE(r.y + r.h, screen.y);
    }
    EXPECT_LT(l.dpad.x + l.dpad.w, l.cross.x) << screen.x << "x" << screen.y;  // thumbs apart
    EXPECT_LE(l.cross.x + l.cross.w, l.fill.x);
    EXPECT_LT(l.pause.x + l.pause.w, l.bag.x);  // two buttons, not one under the other
  }
}

}  // namespace
