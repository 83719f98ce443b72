// The game's UI input modules in a headless frame: two buttons side by side over a background,
// the event system, the module under test and the game's input manager updated first, as the
// root does it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/headless_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/ui_factory.h"
#include "input/custom_input_module.h"
#include "input/desktop_input_module.h"
#include "input/input_action.h"
#include "input/input_module_default.h"
#include "input/input_module_switch.h"

namespace {

using engine::Input;
namespace Keys = engine::Keys;
namespace PadButtons = engine::PadButtons;

class InputsFirst final : public engine::Component {
 public:
  Zuvo::InputManager<InputAction>* inputs = nullptr;
  int ExecutionOrder() const override { return -20000; }

 protected:
  void Update() override { inputs->Update(1.0f / 60); }
};

// Records cancels sent to the button it sits on.
class CancelRecorder final : public engine::Component, public engine::ui::ICancelHandler {
 public:
  int cancels = 0;
  void OnCancel(engine::ui::BaseEventData&) override { ++cancels; }
};

class UiInputModulesTest : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override {
    Open(192, 108);  // a tenth of the canvas's 1920x1080
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
    scene->CreateRoot("Inputs")->AddComponent<InputsFirst>()->inputs = inputs.get();
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(*scene, "Canvas");
    engine::ui::CreateImage(canvas->GetNode(), "Background", {0, 0}, {1920, 1080}, engine::Color::Black());
    left = engine::ui::CreateButton(canvas->GetNode(), "Left", {-400, 0}, {400, 200}, "L");
    right = engine::ui::CreateButton(canvas->GetNode(), "Right", {400, 0}, {400, 200}, "R");
    left->navigation.selectOnRight = right;
    right->navigation.selectOnLeft = left;
    left->onClick.Subscribe([this] { ++leftPresses; });
    right->onClick.Subscribe([this] { ++rightPresses; });
    cancel = left->GetNode()->AddComponent<CancelRecorder>();
    eventsNode = scene->CreateRoot("EventSystem");
    events = eventsNode->AddComponent<engine::ui::EventSystem>();
    events->firstSelectedGameObject = left->GetNode();
  }
  void TearDown() override {
    engine::testing::HeadlessTest::TearDown();
    inputs.reset();
  }

  DesktopInputModule* AddDesktop(bool linked = true) {
    auto* module = eventsNode->AddComponent<DesktopInputModule>();
    if (linked) module->inputManager = [this] { return inputs.get(); };
    Frame();
    return module;
  }

  void Key(engine::KeyCode k) {
    FrameWith([k] { Input::FeedKey(k, true); });
    FrameWith([k] { Input::FeedKey(k, false); });
  }
  void Pad(int b) {
    FrameWith([b] { Input::FeedPadButton(b, true); });
    FrameWith([b] { Input::FeedPadButton(b, false); });
  }
  // Screen pixels of a canvas position (the screen is a tenth of the canvas, y down).
  static engine::Vec2 At(float x, float y) { return {96 + x / 10, 54 - y / 10}; }
  void Click(engine::Vec2 p) {
    FrameWith([p] {
      Input::FeedPointerPosition(p);
      Input::FeedPointerButton(0, true);
    });
    FrameWith([] { Input::FeedPointerButton(0, false); });
  }
  engine::Node* Selected() const { return events->CurrentSelectedGameObject(); }

  std::unique_ptr<Zuvo::InputManager<InputAction>> inputs;
  engine::Node* eventsNode = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::Button* left = nullptr;
  engine::ui::Button* right = nullptr;
  CancelRecorder* cancel = nullptr;
  int leftPresses = 0;
  int rightPresses = 0;
};

TEST_F(UiInputModulesTest, DesktopSubmitsAndCancelsFromTheGamesActionsOnTheDeviceInUse) {
  auto* module = AddDesktop();
  ASSERT_EQ(events->CurrentInputModule(), module);
  ASSERT_EQ(Selected(), left->GetNode());
  Key(Keys::Return);
  EXPECT_EQ(leftPresses, 1);
  Pad(PadButtons::B);  // pad mode: B is UI_CANCEL
  EXPECT_EQ(cancel->cancels, 1);
  Pad(PadButtons::A);
  EXPECT_EQ(leftPresses, 2);
  // Escape is UI_CANCEL on the keyboard and switches back to it in the same frame.
  Key(Keys::Escape);
  EXPECT_EQ(cancel->cancels, 2);
  EXPECT_TRUE(inputs->IsMouseAndKeyboardMode());
}

TEST_F(UiInputModulesTest, DesktopWithoutTheGamesInputManagerSubmitsNothing) {
  AddDesktop(false);
  ASSERT_EQ(Selected(), left->GetNode());
  Key(Keys::Return);
  Key(Keys::Escape);
  EXPECT_EQ(leftPresses, 0);
  EXPECT_EQ(cancel->cancels, 0);
  Key(Keys::Right);  // navigation still works
  EXPECT_EQ(Selected(), right->GetNode());
}

TEST_F(UiInputModulesTest, DesktopKeepsTheSelectionOnAPressOnTheBackgroundAndMovesItOnAButton) {
  AddDesktop();
  Key(Keys::Right);
  ASSERT_EQ(Selected(), right->GetNode());
  Click(At(0, 400));  // the background
  EXPECT_EQ(Selected(), right->GetNode());
  Key(Keys::Left);
  EXPECT_EQ(Selected(), left->GetNode());
  Click(At(400, 0));  // the right button takes it
  EXPECT_EQ(Selected(), right->GetNode());
}

TEST_F(UiInputModulesTest, TheStandardModuleClearsTheSelectionOnABackgroundPress) {
  eventsNode->AddComponent<engine::ui::StandaloneInputModule>();
  Frame();
  ASSERT_EQ(Selected(), left->GetNode());
  Click(At(0, 400));
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(UiInputModulesTest, DesktopSelectsTheLastSelectedAgainAfterAMoveFromNothing) {
  auto* module = AddDesktop();
  Key(Keys::Right);
  events->SetSelectedGameObject(nullptr);  // code leaves nothing selected
  Frame();
  EXPECT_EQ(module->LastSelected(), right->GetNode());
  Key(Keys::Left);  // the move goes nowhere, then the last selection comes back
  EXPECT_EQ(Selected(), right->GetNode());
  Key(Keys::Left);
  EXPECT_EQ(Selected(), left->GetNode());
  // A remembered object that is gone is not brought back.
  events->SetSelectedGameObject(nullptr);
  left->GetNode()->SetActive(false);
  Key(Keys::Right);
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(UiInputModulesTest, CustomModuleCountsKeyboardKeysAndTheNamedSubmit) {
  eventsNode->AddComponent<CustomInputModule>();
  Frame();
  ASSERT_EQ(Selected(), left->GetNode());
  Key(Keys::Right);
  EXPECT_EQ(Selected(), right->GetNode());
  FrameWith([] { Input::FeedPadButton(PadButtons::DpadLeft, true); });
  FrameWith([] { Input::FeedPadButton(PadButtons::DpadLeft, false); });
  EXPECT_EQ(Selected(), left->GetNode());
  Pad(PadButtons::A);  // "Submit" is Return or pad A, whatever the device mode
  Key(Keys::Return);
  EXPECT_EQ(leftPresses, 2);
}

TEST_F(UiInputModulesTest, TheDefaultModuleTakesOverFromTheDesktopOne) {
  auto* fallback = eventsNode->AddComponent<InputModule_Default>();
  AddDesktop();
  EXPECT_EQ(events->CurrentInputModule(), fallback);
}

TEST_F(UiInputModulesTest, TheSwitchModuleIsNeverPickedAndWhenRunNavigatesFromTheGamesStick) {
  engine::LogCapture log;
  auto* module = eventsNode->AddComponent<InputModule_Switch>();
  module->inputManager = [this] { return inputs.get(); };
  Frame(10);  // past the module's first repeat period, counted from the start
  EXPECT_EQ(events->CurrentInputModule(), nullptr);
  EXPECT_EQ(Selected(), nullptr);
  // Run by hand, as a console build would: the stick moves, the mouse does nothing.
  module->ActivateModule();
  EXPECT_TRUE(log.Contains("InputModule_Switch: ActivateModule"));
  ASSERT_EQ(Selected(), left->GetNode());
  Input::BeginFrame(1.0f / 60);
  Input::FeedPadAxis(engine::PadAxis::LeftX, 1);
  inputs->Update(1.0f / 60);
  module->Process();
  EXPECT_EQ(Selected(), right->GetNode());
  Input::BeginFrame(1.0f / 60);
  Input::FeedPadAxis(engine::PadAxis::LeftX, 0);
  Input::FeedPointerPosition(At(-400, 0));
  Input::FeedPointerButton(0, true);
  inputs->Update(1.0f / 60);
  module->Process();
  EXPECT_EQ(Selected(), right->GetNode());
  Input::BeginFrame(1.0f / 60);
  Input::FeedPointerButton(0, false);
  Input::FeedKey(Keys::Return, true);  // UI_OK on the keyboard, the mode switched by the update
  inputs->Update(1.0f / 60);
  module->Process();
  EXPECT_EQ(rightPresses, 1);
  EXPECT_TRUE(log.Contains("has OK"));
}

}  // namespace
