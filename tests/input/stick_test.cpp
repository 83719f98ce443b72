// The move and look sticks: dead zone, four directions with auto-repeat, and the triggers.
#include <cmath>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace {

using engine::Input;
using engine::PadAxis;
using engine::Vec2;
using Zuvo::Direction4;
namespace P = engine::PadButtons;

struct DeadZoneCase {
  Vec2 fed;
  Vec2 expected;
};

void PrintTo(const DeadZoneCase& c, std::ostream* os) { *os << "(" << c.fed.x << ", " << c.fed.y << ")"; }

class DeadZoneTest : public InputFixture, public ::testing::WithParamInterface<DeadZoneCase> {};

TEST_P(DeadZoneTest, BothSticksReadThroughTheDeadZone) {
  const DeadZoneCase& c = GetParam();
  Frame([&] {
    Input::FeedPadAxis(PadAxis::LeftX, c.fed.x);
    Input::FeedPadAxis(PadAxis::LeftY, c.fed.y);
    Input::FeedPadAxis(PadAxis::RightX, c.fed.x);
    Input::FeedPadAxis(PadAxis::RightY, c.fed.y);
  });
  const Vec2 move = inputs->GetMove();
  EXPECT_NEAR(move.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(move.y, c.expected.y, 1e-5f);
  EXPECT_EQ(inputs->IsMouseAndKeyboardMode(), c.expected == Vec2());
  if (!inputs->IsMouseAndKeyboardMode()) {
    const Vec2 look = inputs->GetLook();
    EXPECT_NEAR(look.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(look.y, c.expected.y, 1e-5f);
  }
}

const float INV_SQRT2 = 1 / std::sqrt(2.0f);
INSTANTIATE_TEST_SUITE_P(Sticks, DeadZoneTest,
                         ::testing::Values(DeadZoneCase{{0.05f, 0.05f}, {0, 0}}, DeadZoneCase{{0.07f, -0.07f}, {0, 0}},
                                           DeadZoneCase{{0, 0.11f}, {0, 0.11f}},
                                           DeadZoneCase{{0.5f, -0.25f}, {0.5f, -0.25f}},
                                           DeadZoneCase{{0.9f, 0.9f}, {INV_SQRT2, INV_SQRT2}},
                                           DeadZoneCase{{0, -1.2f}, {0, -1}}));

TEST_F(InputFixture, TheDpadMovesLikeTheStick) {
  Pad(P::DpadLeft, true);
  EXPECT_EQ(inputs->GetMove(), Vec2(-1, 0));
  EXPECT_EQ(inputs->GetMove4Direction(), Direction4::Left);
  Frame([] { Input::FeedPadButton(P::DpadUp, true); });
  EXPECT_NEAR(inputs->GetMove().x, -INV_SQRT2, 1e-5f);
  EXPECT_NEAR(inputs->GetMove().y, INV_SQRT2, 1e-5f);
}

struct StickFire {
  int frame;
  Direction4 direction;
  bool first;
  friend bool operator==(const StickFire&, const StickFire&) = default;
};
void PrintTo(const StickFire& f, std::ostream* os) {
  *os << "{" << f.frame << ", dir " << static_cast<int>(f.direction) << (f.first ? ", first}" : "}");
}

class StickRepeat : public InputFixture {
 protected:
  // Runs frames [from, to), asking for the repeated direction on each.
  void Ask(int from, int to, std::vector<StickFire>& fired) {
    for (int i = from; i < to; ++i) {
      Frame();
      bool first = false;
      const Direction4 d = inputs->GetMove4DirectionRepeated(first);
      if (d != Direction4::None) fired.push_back({i, d, first});
    }
  }
};

TEST_F(StickRepeat, FiresOnTheFirstFrameThenAfterTheLongThenEveryShortPeriod) {
  std::vector<StickFire> fired;
  Stick(0.8f, 0.2f);
  bool first = false;
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(first), Direction4::Right);
  EXPECT_TRUE(first);
  // A second caller in the same frame hears the same first input.
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(first), Direction4::Right);
  EXPECT_TRUE(first);
  Ask(1, 33, fired);
  const std::vector<StickFire> expected = {
      {18, Direction4::Right, false}, {25, Direction4::Right, false}, {32, Direction4::Right, false}};
  EXPECT_EQ(fired, expected);
}

TEST_F(StickRepeat, DpadTapsInsideOneFrameEachMoveOnAFrameOfTheirOwn) {
  EnterPadMode();
  Frame([] {
    for (int i = 0; i < 3; ++i) {
      Input::FeedPadButton(P::DpadLeft, true);
      Input::FeedPadButton(P::DpadLeft, false);
    }
  });
  bool first = false;
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(first), Direction4::Left);
  std::vector<StickFire> fired;
  Ask(1, 20, fired);
  const std::vector<StickFire> expected = {{1, Direction4::Left, true}, {2, Direction4::Left, true}};
  EXPECT_EQ(fired, expected);
}

TEST_F(StickRepeat, BackToTheDeadZoneEndsTheRepeatAndTheNextPushIsFirst) {
  Stick(1, 0);
  ASSERT_EQ(inputs->GetMove4DirectionRepeated(), Direction4::Right);
  std::vector<StickFire> fired;
  Ask(1, 10, fired);
  Stick(0.05f, 0);  // inside the dead zone
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(), Direction4::None);
  Stick(0, 0.9f);
  bool first = false;
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(first), Direction4::Up);
  EXPECT_TRUE(first);
  fired.clear();
  Ask(1, 18, fired);
  EXPECT_TRUE(fired.empty());  // the new movement counts its 0.3 s afresh
}

TEST_F(StickRepeat, StopMoveRepetitionEndsRepeatsAndTheNextPushStartsAFreshCycle) {
  Stick(1, 0);
  ASSERT_EQ(inputs->GetMove4DirectionRepeated(), Direction4::Right);
  std::vector<StickFire> fired;
  Ask(1, 25, fired);  // repeats at 18, then 0.1 s into the next period
  ASSERT_EQ(fired.size(), 1u);
  inputs->StopMoveRepetition();
  fired.clear();
  Ask(25, 80, fired);
  EXPECT_TRUE(fired.empty());
  // The timer was left part-way; a new push still fires at once, as a first input, and waits
  // the whole 0.3 s before its first repeat.
  Stick(0, 0);
  Stick(-1, 0);
  bool first = false;
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(first), Direction4::Left);
  EXPECT_TRUE(first);
  fired.clear();
  Ask(1, 19, fired);
  const std::vector<StickFire> expected = {{18, Direction4::Left, false}};
  EXPECT_EQ(fired, expected);
}

TEST_F(StickRepeat, AMovementNotAskedAboutOnItsFirstFrameNeverRepeats) {
  Stick(1, 0);
  std::vector<StickFire> fired;
  Ask(1, 60, fired);
  EXPECT_TRUE(fired.empty());
}

TEST_F(StickRepeat, TheDirectionFollowsTheStickDuringTheRepeat) {
  Stick(1, 0);
  ASSERT_EQ(inputs->GetMove4DirectionRepeated(), Direction4::Right);
  for (int i = 1; i < 18; ++i) {
    Frame([] {
      Input::FeedPadAxis(PadAxis::LeftY, -1);
      Input::FeedPadAxis(PadAxis::LeftX, 0.2f);
    });
    EXPECT_EQ(inputs->GetMove4DirectionRepeated(), Direction4::None);
  }
  Frame();
  bool first = true;
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(first), Direction4::Down);
  EXPECT_FALSE(first);
}

TEST_F(StickRepeat, ClearInputsStopsTheRepeatUntilTheStickIsReleased) {
  Stick(1, 0);
  ASSERT_EQ(inputs->GetMove4DirectionRepeated(), Direction4::Right);
  inputs->ClearInputs();
  std::vector<StickFire> fired;
  Ask(1, 40, fired);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(inputs->GetMove(), Vec2());
  Stick(0, 0);
  Stick(1, 0);
  bool first = false;
  EXPECT_EQ(inputs->GetMove4DirectionRepeated(first), Direction4::Right);
  EXPECT_TRUE(first);
}

// Left trigger values, one per update, with the expected just-pressed flag after each.
TEST_F(InputFixture, TriggersReportAPressOnceWithHysteresis) {
  struct Step {
    float value;
    bool justPressed;
  };
  const std::vector<Step> steps = {
      {0.0f, false},   {0.1f, false},  // 0.1 is not above the threshold
      {0.5f, true},    {0.5f, false},  // one update only
      {0.05f, false},  {0.5f, false},  // 0.05 does not release it, so no new press
      {0.005f, false}, {0.5f, true},   // 0.005 does
      {0.0f, false},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    Frame([&] {
      Input::FeedPadAxis(PadAxis::TriggerLeft, steps[i].value);
      Input::FeedPadAxis(PadAxis::TriggerRight, steps[i].value);
    });
    EXPECT_EQ(inputs->GetLeftTriggerPressed(), steps[i].justPressed) << "step " << i;
    EXPECT_EQ(inputs->GetRightTriggerPressed(), steps[i].justPressed) << "step " << i;
  }
  // The two triggers are independent.
  Frame([] { Input::FeedPadAxis(PadAxis::TriggerRight, 0.9f); });
  EXPECT_FALSE(inputs->GetLeftTriggerPressed());
  EXPECT_TRUE(inputs->GetRightTriggerPressed());
}

}  // namespace
