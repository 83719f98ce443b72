// The game's bindings: which actions each key and pad button presses, in which device mode,
// and the order AnyActionStart walks.
#include <set>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace {

using engine::KeyCode;
using engine::Keys::Letter;
namespace K = engine::Keys;
namespace P = engine::PadButtons;
using A = InputAction;

constexpr int ACTION_COUNT = static_cast<int>(A::NONE) + 1;

struct BindingCase {
  std::string name;
  bool pad;  // a pad button (else a keyboard key)
  int code;
  std::set<A> actions;
};

std::vector<BindingCase> BindingCases() {
  return {
      {"Return", false, K::Return, {A::UI_OK}},
      {"Escape", false, K::Escape, {A::UI_CANCEL, A::PAUSE}},
      {"LeftArrow", false, K::Left, {A::LEFT}},
      {"RightArrow", false, K::Right, {A::RIGHT}},
      {"UpArrow", false, K::Up, {A::UP}},
      {"DownArrow", false, K::Down, {A::DOWN}},
      {"D", false, Letter('D'), {A::SELECT_NEXT_ENEMY}},
      {"S", false, Letter('S'), {A::SELECT_PREVIOUS_ENEMY}},
      {"I", false, Letter('I'), {A::INVENTORY}},
      {"X", false, Letter('X'), {A::GRID_FILL}},
      {"C", false, Letter('C'), {A::GRID_CROSS}},
      {"M", false, Letter('M'), {A::TOGGLE_MUSIC}},
      {"N", false, Letter('N'), {A::NEXT_MUSIC}},
      {"UnboundKey", false, Letter('Q'), {}},
      {"PadA", true, P::A, {A::UI_OK, A::GRID_FILL}},
      {"PadB", true, P::B, {A::UI_CANCEL, A::GRID_CROSS}},
      {"PadY", true, P::Y, {A::INVENTORY}},
      {"PadStart", true, P::Start, {A::PAUSE}},
      // The game's LB reads the right shoulder and RB the left one.
      {"PadRightShoulder", true, P::RightShoulder, {A::SELECT_NEXT_ENEMY}},
      {"PadLeftShoulder", true, P::LeftShoulder, {A::SELECT_PREVIOUS_ENEMY}},
      {"PadX", true, P::X, {}},
      {"PadBack", true, P::Back, {}},
  };
}

void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }

class BindingTest : public InputFixture, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(BindingTest, PressesExactlyItsActions) {
  const BindingCase& c = GetParam();
  // A pad button pressed in keyboard mode switches the mode in the same update, so it is read
  // on its first frame like a key.
  if (c.pad)
    Pad(c.code, true);
  else
    Key(c.code, true);
  for (int i = 0; i < ACTION_COUNT; ++i) {
    const A action = static_cast<A>(i);
    const bool expected = c.actions.count(action) > 0;
    EXPECT_EQ(inputs->GetActionStart(action), expected) << "action " << i;
    EXPECT_EQ(inputs->GetAction(action), expected) << "action " << i;
  }
  // Still held next frame, no longer "went down".
  Frame();
  for (A action : c.actions) {
    EXPECT_TRUE(inputs->GetAction(action));
    EXPECT_FALSE(inputs->GetActionStart(action));
  }
  if (c.pad)
    Pad(c.code, false);
  else
    Key(c.code, false);
  for (A action : c.actions) EXPECT_FALSE(inputs->GetAction(action));
}

INSTANTIATE_TEST_SUITE_P(GameBindings, BindingTest, ::testing::ValuesIn(BindingCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(InputFixture, BindingsAreMadeInTheGameOrder) {
  const std::vector<A> expected = {A::UI_OK,
                                   A::UI_CANCEL,
                                   A::LEFT,
                                   A::RIGHT,
                                   A::UP,
                                   A::DOWN,
                                   A::SELECT_NEXT_ENEMY,
                                   A::SELECT_PREVIOUS_ENEMY,
                                   A::PAUSE,
                                   A::INVENTORY,
                                   A::GRID_FILL,
                                   A::GRID_CROSS,
                                   A::TOGGLE_MUSIC,
                                   A::NEXT_MUSIC};
  std::vector<A> order;
  for (const auto& [action, info] : inputs->Bindings()) order.push_back(action);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(inputs->GetBinding(A::NAVIGATION_NEXT), nullptr);
  EXPECT_EQ(inputs->GetBinding(A::NONE), nullptr);
}

TEST_F(InputFixture, OnlyTheCurrentDeviceIsRead) {
  // Escape held from keyboard mode, then the stick takes over: the held key no longer counts
  // (only a key going down brings keyboard mode back).
  Key(K::Escape, true);
  EXPECT_TRUE(inputs->GetAction(A::PAUSE));
  Stick(0.8f, 0);
  ASSERT_FALSE(inputs->IsMouseAndKeyboardMode());
  EXPECT_FALSE(inputs->GetAction(A::PAUSE));
  EXPECT_FALSE(inputs->GetAction(A::UI_CANCEL));

  // Pad A held in gamepad mode, then a mouse move: the held button no longer counts.
  Pad(P::A, true);
  EXPECT_TRUE(inputs->GetAction(A::GRID_FILL));
  Frame([] { engine::Input::FeedPointerPosition({10, 20}); });
  ASSERT_TRUE(inputs->IsMouseAndKeyboardMode());
  EXPECT_FALSE(inputs->GetAction(A::GRID_FILL));
}

TEST_F(InputFixture, AnyActionStartFollowsBindingOrder) {
  A id = A::NONE;
  Frame();
  EXPECT_FALSE(inputs->AnyActionStart(id));
  EXPECT_EQ(id, A::UI_OK);  // the enumeration's 0

  // Escape presses UI_CANCEL (bound second) and PAUSE (bound ninth).
  Key(K::Escape, true);
  ASSERT_TRUE(inputs->AnyActionStart(id));
  EXPECT_EQ(id, A::UI_CANCEL);
  Key(K::Escape, false);

  // D and I together: SELECT_NEXT_ENEMY is bound before INVENTORY though its value is higher.
  Frame([] {
    engine::Input::FeedKey(Letter('I'), true);
    engine::Input::FeedKey(Letter('D'), true);
  });
  ASSERT_TRUE(inputs->AnyActionStart(id));
  EXPECT_EQ(id, A::SELECT_NEXT_ENEMY);

  // Held keys start nothing on later frames.
  Frame();
  id = A::NONE;
  EXPECT_FALSE(inputs->AnyActionStart(id));
  EXPECT_EQ(id, A::UI_OK);
}

}  // namespace
