// Auto-repeat of held actions: the press, the first repeat after 0.3 s, then every 0.11 s.
#include <functional>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace {

using engine::Keys::Letter;
namespace K = engine::Keys;
using A = InputAction;

struct Fire {
  int frame;
  bool first;
  friend bool operator==(const Fire&, const Fire&) = default;
};
void PrintTo(const Fire& f, std::ostream* os) { *os << "{" << f.frame << (f.first ? ", first}" : "}"); }

struct RepeatCase {
  std::string name;
  float dt;
  int frames;
  std::vector<Fire> expected;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class KeyRepeatTest : public InputFixture, public ::testing::WithParamInterface<RepeatCase> {};

// X pressed on frame 0 and held, with a caller asking for repeats on every frame.
TEST_P(KeyRepeatTest, FiresOnThePressThenAfterTheLongThenEveryShortPeriod) {
  const RepeatCase& c = GetParam();
  std::vector<Fire> fired;
  for (int i = 0; i < c.frames; ++i) {
    Frame(
        [&] {
          if (i == 0) engine::Input::FeedKey(Letter('X'), true);
        },
        c.dt);
    bool first = false;
    if (inputs->GetActionRepeated(A::GRID_FILL, first)) fired.push_back({i, first});
  }
  EXPECT_EQ(fired, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    FrameRates, KeyRepeatTest,
    ::testing::Values(
        // 18 frames make 0.3 s; 7 frames (0.117 s) are the first to reach 0.11 s.
        RepeatCase{
            "At60fps", 1.0f / 60, 50, {{0, true}, {18, false}, {25, false}, {32, false}, {39, false}, {46, false}}},
        // 9 frames make 0.3 s; 4 frames (0.133 s) reach 0.11 s.
        RepeatCase{"At30fps", 1.0f / 30, 25, {{0, true}, {9, false}, {13, false}, {17, false}, {21, false}}},
        // 30 and 11 frames of 0.01 s make 0.3 s and 0.11 s, though their float sums fall
        // a hair short.
        RepeatCase{"At100fps", 0.01f, 53, {{0, true}, {30, false}, {41, false}, {52, false}}},
        // 5 frames make 0.35 s: the 0.05 s beyond the period is dropped, so the next repeat
        // needs 2 more frames (0.14 s), not 1.
        RepeatCase{
            "At14fpsDropsTheRemainder", 0.07f, 12, {{0, true}, {5, false}, {7, false}, {9, false}, {11, false}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(InputFixture, APressNotAskedAboutOnItsFrameNeverRepeats) {
  Key(Letter('X'), true);
  for (int i = 0; i < 60; ++i) {
    Frame();
    bool first = true;
    EXPECT_FALSE(inputs->GetActionRepeated(A::GRID_FILL, first)) << "frame " << i;
    EXPECT_FALSE(first);
  }
}

TEST_F(InputFixture, StopRepetitionHoldsUntilReleaseThenANewCycleStarts) {
  Key(Letter('X'), true);
  ASSERT_TRUE(inputs->GetActionRepeated(A::GRID_FILL));
  for (int i = 1; i <= 20; ++i) {
    Frame();
    inputs->GetActionRepeated(A::GRID_FILL);
  }
  inputs->StopRepetition(A::GRID_FILL);
  for (int i = 0; i < 60; ++i) {
    Frame();
    EXPECT_FALSE(inputs->GetActionRepeated(A::GRID_FILL)) << "frame " << i;
    EXPECT_TRUE(inputs->GetAction(A::GRID_FILL));
  }
  Key(Letter('X'), false);
  Key(Letter('X'), true);
  bool first = false;
  EXPECT_TRUE(inputs->GetActionRepeated(A::GRID_FILL, first));
  EXPECT_TRUE(first);
  // The new cycle counts from this press: 17 frames later is still too early, 18 is on time.
  for (int i = 1; i <= 18; ++i) {
    Frame();
    EXPECT_EQ(inputs->GetActionRepeated(A::GRID_FILL, first), i == 18) << "frame " << i;
  }
  EXPECT_FALSE(first);
}

TEST_F(InputFixture, ReleasingEndsTheCycleSoTheNextPressIsFirstAgain) {
  Key(Letter('X'), true);
  inputs->GetActionRepeated(A::GRID_FILL);
  for (int i = 0; i < 10; ++i) {
    Frame();
    inputs->GetActionRepeated(A::GRID_FILL);
  }
  Key(Letter('X'), false);
  Key(Letter('X'), true);
  bool first = false;
  ASSERT_TRUE(inputs->GetActionRepeated(A::GRID_FILL, first));
  EXPECT_TRUE(first);
  // The 0.17 s held before the release do not count towards the new first repeat.
  for (int i = 1; i < 18; ++i) {
    Frame();
    EXPECT_FALSE(inputs->GetActionRepeated(A::GRID_FILL)) << "frame " << i;
  }
}

TEST_F(InputFixture, ActionsSharingAKeyRepeatOnTheirOwn) {
  Key(K::Escape, true);
  ASSERT_TRUE(inputs->GetActionRepeated(A::UI_CANCEL));
  ASSERT_TRUE(inputs->GetActionRepeated(A::PAUSE));
  inputs->StopRepetition(A::PAUSE);
  int cancelRepeats = 0;
  for (int i = 1; i <= 18; ++i) {
    Frame();
    cancelRepeats += inputs->GetActionRepeated(A::UI_CANCEL);
    EXPECT_FALSE(inputs->GetActionRepeated(A::PAUSE));
  }
  EXPECT_EQ(cancelRepeats, 1);
}

TEST_F(InputFixture, AFrameOfZeroLengthIsNoRepeat) {
  Key(Letter('X'), true);
  ASSERT_TRUE(inputs->GetActionRepeated(A::GRID_FILL));
  for (int i = 0; i < 5; ++i) {
    Frame({}, 0.0f);
    EXPECT_FALSE(inputs->GetActionRepeated(A::GRID_FILL)) << "frame " << i;
  }
}

TEST_F(InputFixture, ATapInsideOneFrameStillCountsAsOnePress) {
  Frame([] {
    engine::Input::FeedKey(Letter('X'), true);
    engine::Input::FeedKey(Letter('X'), false);
  });
  bool first = false;
  EXPECT_TRUE(inputs->GetActionStart(A::GRID_FILL));
  EXPECT_TRUE(inputs->GetActionRepeated(A::GRID_FILL, first));
  EXPECT_TRUE(first);
  Frame();
  EXPECT_FALSE(inputs->GetAction(A::GRID_FILL));
  EXPECT_FALSE(inputs->GetActionRepeated(A::GRID_FILL));
}

// Presses faster than the frame rate (three taps 12 ms apart) arrive one a frame: none is lost.
TEST_F(InputFixture, EveryPressInsideOneFrameCountsOnAFrameOfItsOwn) {
  namespace P = engine::PadButtons;
  auto keyTaps = [](int n) {
    for (int i = 0; i < n; ++i) {
      engine::Input::FeedKey(Letter('X'), true);
      engine::Input::FeedKey(Letter('X'), false);
    }
  };
  struct Frames {
    std::vector<bool> start, held, repeated;
  };
  struct Case {
    const char* name;
    bool heldBefore;  // X held down since the frame before
    std::function<void()> feed;
    Frames expected;  // frames 0 to 3
  };
  const Case cases[] = {
      {"ThreeKeyTaps",
       false,
       [&] { keyTaps(3); },
       {{true, true, true, false}, {true, true, true, false}, {true, true, true, false}}},
      {"TwoTapsThenHeld",
       false,
       [&] {
         keyTaps(2);
         engine::Input::FeedKey(Letter('X'), true);
       },
       {{true, true, true, false}, {true, true, true, true}, {true, true, true, false}}},
      {"ThreePadTaps",
       false,
       [] {
         for (int i = 0; i < 3; ++i) {
           engine::Input::FeedPadButton(P::A, true);
           engine::Input::FeedPadButton(P::A, false);
         }
       },
       {{true, true, true, false}, {true, true, true, false}, {true, true, true, false}}},
      // A held key released and pressed again in one frame is a single new press, read at once.
      {"ReleasedAndPressedAgain",
       true,
       [] {
         engine::Input::FeedKey(Letter('X'), false);
         engine::Input::FeedKey(Letter('X'), true);
       },
       {{true, false, false, false}, {true, true, true, true}, {true, false, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Input::Reset();
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
    if (c.heldBefore) Key(Letter('X'), true);
    Frames got;
    for (int frame = 0; frame < 4; ++frame) {
      Frame(frame == 0 ? c.feed : std::function<void()>{});
      got.start.push_back(inputs->GetActionStart(A::GRID_FILL));
      got.held.push_back(inputs->GetAction(A::GRID_FILL));
      got.repeated.push_back(inputs->GetActionRepeated(A::GRID_FILL));
    }
    EXPECT_EQ(got.start, c.expected.start);
    EXPECT_EQ(got.held, c.expected.held);
    EXPECT_EQ(got.repeated, c.expected.repeated);
  }
}

TEST_F(InputFixture, OsKeyRepeatIsNotANewPress) {
  Key(Letter('X'), true);
  Frame([] { engine::Input::FeedKey(Letter('X'), true); });  // the system's repeat event
  EXPECT_FALSE(inputs->GetActionStart(A::GRID_FILL));
  EXPECT_TRUE(inputs->GetAction(A::GRID_FILL));
}

TEST_F(InputFixture, ClearInputsForgetsRepeatsAndHeldKeysUntilReleased) {
  Key(Letter('X'), true);
  ASSERT_TRUE(inputs->GetActionRepeated(A::GRID_FILL));
  inputs->ClearInputs();
  EXPECT_FALSE(inputs->GetAction(A::GRID_FILL));
  EXPECT_FALSE(inputs->GetActionStart(A::GRID_FILL));
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_FALSE(inputs->GetAction(A::GRID_FILL)) << "frame " << i;
    EXPECT_FALSE(inputs->GetActionRepeated(A::GRID_FILL)) << "frame " << i;
  }
  Key(Letter('X'), false);
  Key(Letter('X'), true);
  bool first = false;
  EXPECT_TRUE(inputs->GetActionRepeated(A::GRID_FILL, first));
  EXPECT_TRUE(first);
}

}  // namespace
