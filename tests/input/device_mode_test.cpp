// Keyboard-and-mouse mode versus gamepad mode: what switches, when, and who hears about it.
#include <functional>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace {

using engine::Keys::Letter;
namespace K = engine::Keys;
namespace P = engine::PadButtons;
using engine::Input;
using engine::PadAxis;
using A = InputAction;

struct ModeCase {
  std::string name;
  bool startInPadMode;
  std::function<void()> feed;
  bool expectMouseAndKeyboard;
};

std::vector<ModeCase> ModeCases() {
  return {
      // From keyboard and mouse to the pad.
      {"MoveStick", false, [] { Input::FeedPadAxis(PadAxis::LeftY, -0.6f); }, false},
      {"LookStick", false, [] { Input::FeedPadAxis(PadAxis::RightX, 0.3f); }, false},
      {"DpadIsTheMoveStick", false, [] { Input::FeedPadButton(P::DpadUp, true); }, false},
      {"StickInsideTheDeadZone", false,
       [] {
         Input::FeedPadAxis(PadAxis::LeftX, 0.05f);
         Input::FeedPadAxis(PadAxis::LeftY, 0.05f);
       },
       true},
      {"BoundPadButton", false, [] { Input::FeedPadButton(P::Y, true); }, false},
      {"UnboundPadButton", false, [] { Input::FeedPadButton(P::X, true); }, true},
      {"TriggerAlone", false, [] { Input::FeedPadAxis(PadAxis::TriggerLeft, 1); }, true},
      // From the pad back to keyboard and mouse.
      {"MouseMovesOnePixel", true,
       [] {
         Input::FeedPointerPosition({1, 0});
       },
       true},
      {"LeftButtonHeld", true, [] { Input::FeedPointerButton(0, true); }, true},
      {"RightButtonHeld", true, [] { Input::FeedPointerButton(1, true); }, true},
      {"MiddleButtonHeld", true, [] { Input::FeedPointerButton(2, true); }, false},
      {"FirstFingerTouches", true,
       [] {
         Input::FeedTouch(7, {300, 200}, true, false);
       },
       true},
      {"BoundKeyGoesDown", true, [] { Input::FeedKey(Letter('C'), true); }, true},
      {"UnboundKeyGoesDown", true, [] { Input::FeedKey(Letter('Q'), true); }, false},
      {"NothingHappens", true, [] {}, false},
  };
}

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class DeviceModeTest : public InputFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DeviceModeTest, SwitchesInTheUpdateOfTheFrameThatShowsTheDevice) {
  const ModeCase& c = GetParam();
  if (c.startInPadMode) EnterPadMode();
  std::vector<bool> heard;
  inputs->AddInputDeviceChangeHandler([&](bool mouseAndKeyboard) { heard.push_back(mouseAndKeyboard); });
  Frame(c.feed);
  EXPECT_EQ(inputs->IsMouseAndKeyboardMode(), c.expectMouseAndKeyboard);
  EXPECT_EQ(Input::CursorVisible(), c.expectMouseAndKeyboard);
  // Handlers hear every setting of the mode: every frame in pad mode, and in keyboard mode on
  // every frame with pad activity.
  if (c.startInPadMode || !c.expectMouseAndKeyboard) {
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), c.expectMouseAndKeyboard);
  } else {
    EXPECT_TRUE(heard.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceModeTest, ::testing::ValuesIn(ModeCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(InputFixture, PadStartInKeyboardModePausesOnItsOwnFrame) {
  Frame();
  ASSERT_TRUE(inputs->IsMouseAndKeyboardMode());
  Pad(P::Start, true);
  EXPECT_FALSE(inputs->IsMouseAndKeyboardMode());
  EXPECT_TRUE(inputs->GetActionStart(A::PAUSE));
  A id = A::NONE;
  ASSERT_TRUE(inputs->AnyActionStart(id));
  EXPECT_EQ(id, A::PAUSE);
}

TEST_F(InputFixture, KeyInPadModeIsReadOnItsOwnFrame) {
  EnterPadMode();
  Key(K::Escape, true);
  EXPECT_TRUE(inputs->IsMouseAndKeyboardMode());
  EXPECT_TRUE(inputs->GetActionStart(A::UI_CANCEL));
  EXPECT_TRUE(inputs->GetActionStart(A::PAUSE));
}

TEST_F(InputFixture, AStillMouseLeavesPadModeAlone) {
  Frame([] { Input::FeedPointerPosition({640, 360}); });
  EnterPadMode();
  // The pointer where it was at the last update: no switch, however long.
  for (int i = 0; i < 10; ++i) {
    Frame([] { Input::FeedPointerPosition({640, 360}); });
    EXPECT_FALSE(inputs->IsMouseAndKeyboardMode());
  }
  Frame([] { Input::FeedPointerPosition({640, 361}); });
  EXPECT_TRUE(inputs->IsMouseAndKeyboardMode());
}

TEST_F(InputFixture, RemovedHandlersHearNothing) {
  int calls = 0;
  const auto token = inputs->AddInputDeviceChangeHandler([&](bool) { ++calls; });
  EnterPadMode();
  const int before = calls;
  EXPECT_GT(before, 0);
  inputs->RemoveInputDeviceChangeHandler(token);
  Frame();
  Frame([] { Input::FeedPointerPosition({5, 5}); });
  EXPECT_EQ(calls, before);
}

TEST_F(InputFixture, LookIsThePointerOnKeyboardAndTheStickOnThePad) {
  Frame([] { Input::FeedPointerPosition({320, 240}); });
  EXPECT_EQ(inputs->GetLook(), engine::Vec2(320, 240));
  Frame([] { Input::FeedPadAxis(PadAxis::RightY, -0.5f); });
  ASSERT_FALSE(inputs->IsMouseAndKeyboardMode());
  EXPECT_EQ(inputs->GetLook(), engine::Vec2(0, -0.5f));
}

}  // namespace
