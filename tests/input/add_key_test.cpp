// Binding operations on a manager of the test's own actions, and on-screen input sources.
#include <gtest/gtest.h>

#include <set>

#include "engine/input.h"
#include "input/input_manager.h"

namespace {

using engine::Keys::Letter;
namespace P = engine::PadButtons;
using Zuvo::MouseButton;
using Zuvo::PadKeyCode;

enum class Act { Zero = 0, Jump, Shoot, Menu, Unbound };

struct FakeSource : Zuvo::IInputSource<Act> {
  std::set<Act> held, down;
  bool GetKeyDown(Act a) const override { return down.count(a) > 0; }
  bool GetKey(Act a) const override { return held.count(a) > 0; }
};

class AddKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Input::Reset(); }
  void TearDown() override { engine::Input::Reset(); }
  template <class Feed>
  void Frame(Feed feed) {
    engine::Input::BeginFrame(1.0f / 60);
    feed();
    inputs.Update(1.0f / 60);
  }
  Zuvo::InputManager<Act> inputs;
};

TEST_F(AddKeyTest, ExtraKeysJoinTheBindingAndKeyOnlyBindingsHaveNoPadButton) {
  inputs.AddKey(Act::Jump, Letter('A'), PadKeyCode::A);
  inputs.AddKey(Act::Jump, Letter('B'));   // a second key for Jump
  inputs.AddKey(Act::Shoot, Letter('C'));  // a new binding with this key alone
  Frame([] { engine::Input::FeedKey(Letter('B'), true); });
  EXPECT_TRUE(inputs.GetActionStart(Act::Jump));
  Frame([] { engine::Input::FeedKey(Letter('C'), true); });
  EXPECT_TRUE(inputs.GetActionStart(Act::Shoot));
  EXPECT_EQ(inputs.GetBinding(Act::Shoot)->padKey, Zuvo::NO_PAD_BUTTON);
  EXPECT_EQ(inputs.GetBinding(Act::Shoot)->mouseButton, MouseButton::None);
  EXPECT_EQ(inputs.GetBinding(Act::Jump)->padKey, P::A);
}

TEST_F(AddKeyTest, ReplacingABindingKeepsItsPlaceAndDropsTheOldKeys) {
  inputs.AddKey(Act::Jump, Letter('A'), PadKeyCode::A);
  inputs.AddKey(Act::Shoot, Letter('C'), PadKeyCode::B);
  inputs.AddKey(Act::Jump, MouseButton::Left, PadKeyCode::None);
  ASSERT_EQ(inputs.Bindings().size(), 2u);
  EXPECT_EQ(inputs.Bindings()[0].first, Act::Jump);

  Frame([] { engine::Input::FeedKey(Letter('A'), true); });
  EXPECT_FALSE(inputs.GetAction(Act::Jump));
  // The left mouse button is pointer 0; Jump comes first in the order.
  Frame([] {
    engine::Input::FeedPointerButton(0, true);
    engine::Input::FeedKey(Letter('C'), true);
  });
  Act id = Act::Unbound;
  ASSERT_TRUE(inputs.AnyActionStart(id));
  EXPECT_EQ(id, Act::Jump);
  EXPECT_TRUE(inputs.GetAction(Act::Shoot));
  // The right button (pointer 1) is not the left one.
  Frame([] {
    engine::Input::FeedPointerButton(0, false);
    engine::Input::FeedPointerButton(1, true);
  });
  EXPECT_FALSE(inputs.GetAction(Act::Jump));
}

TEST_F(AddKeyTest, PadCodesOutsideTheTableBindNoButton) {
  inputs.AddKey(Act::Jump, engine::Keys::None, static_cast<PadKeyCode>(9));
  inputs.AddKey(Act::Shoot, engine::Keys::None, static_cast<PadKeyCode>(-1));
  inputs.AddKey(Act::Menu, engine::Keys::None, PadKeyCode::None);
  EXPECT_EQ(inputs.GetBinding(Act::Jump)->padKey, Zuvo::NO_PAD_BUTTON);
  EXPECT_EQ(inputs.GetBinding(Act::Shoot)->padKey, Zuvo::NO_PAD_BUTTON);
  // Every engine button held in gamepad mode presses none of them.
  Frame([] { engine::Input::FeedPadAxis(engine::PadAxis::LeftX, 1); });
  ASSERT_FALSE(inputs.IsMouseAndKeyboardMode());
  Frame([] {
    for (int b = 0; b < P::Count; ++b) engine::Input::FeedPadButton(b, true);
  });
  for (Act a : {Act::Jump, Act::Shoot, Act::Menu}) EXPECT_FALSE(inputs.GetAction(a));
}

TEST_F(AddKeyTest, SourcesAddTheirPressesInEitherModeUntilUnregistered) {
  inputs.AddKey(Act::Jump, Letter('A'), PadKeyCode::A);
  FakeSource source;
  source.held = {Act::Jump, Act::Unbound};
  source.down = {Act::Unbound};
  Frame([] {});
  EXPECT_FALSE(inputs.GetAction(Act::Unbound));  // unbound and no source: nothing

  inputs.RegisterInputSource(&source);
  EXPECT_TRUE(inputs.GetAction(Act::Jump));
  EXPECT_FALSE(inputs.GetActionStart(Act::Jump));
  EXPECT_TRUE(inputs.GetAction(Act::Unbound));
  EXPECT_TRUE(inputs.GetActionStart(Act::Unbound));
  Frame([] { engine::Input::FeedPadAxis(engine::PadAxis::LeftX, 1); });
  ASSERT_FALSE(inputs.IsMouseAndKeyboardMode());
  EXPECT_TRUE(inputs.GetAction(Act::Jump));
  EXPECT_TRUE(inputs.GetActionStart(Act::Unbound));

  inputs.UnregisterInputSource(&source);
  EXPECT_FALSE(inputs.GetAction(Act::Jump));
  EXPECT_FALSE(inputs.GetAction(Act::Unbound));
  inputs.UnregisterInputSource(&source);  // a second removal changes nothing
}

TEST_F(AddKeyTest, CustomAxesAreRead) {
  inputs.SetMoveAxis("LookHorizontal", "LookVertical");
  Frame([] { engine::Input::FeedPadAxis(engine::PadAxis::RightX, -0.5f); });
  EXPECT_EQ(inputs.GetMove(), engine::Vec2(-0.5f, 0));
  EXPECT_EQ(inputs.GetMove4Direction(), Zuvo::Direction4::Left);
}

}  // namespace

namespace {

// Names as play scripts write them, through to the engine button that the game reads.
TEST(PadKeyCodeTest, NamesReachTheButtonsTheGameReads) {
  const std::pair<const char*, int> cases[] = {
      {"A", P::A},
      {"B", P::B},
      {"X", P::X},
      {"Y", P::Y},
      {"Back", P::Back},
      {"Start", P::Start},
      {"LB", P::RightShoulder},
      {"RB", P::LeftShoulder},
      {"lb", Zuvo::NO_PAD_BUTTON},
      {"", Zuvo::NO_PAD_BUTTON},
      {"Guide", Zuvo::NO_PAD_BUTTON},
  };
  for (const auto& [name, button] : cases)
    EXPECT_EQ(Zuvo::GetCrossPlatformPadButton(Zuvo::PadKeyCodeFromName(name)), button) << name;
}

}  // namespace
