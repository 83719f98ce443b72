#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/animator_playback.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/time.h"

using namespace engine;

namespace {

std::shared_ptr<const AnimatorController> Controller(const char* text) {
  auto c = std::make_shared<AnimatorController>();
  std::string error;
  EXPECT_TRUE(AnimatorController::FromJson(Json::parse(text), "test.json", nullptr, *c, error)) << error;
  return c;
}

// idle loops for 1 s with events at its start and middle; hit plays once, then idle again.
const char* kMonster = R"({
  "defaultState": "idle",
  "parameters": {"frozen": false},
  "states": {
    "idle": {"clip": {"loop": true, "length": 1, "events": [[0, "step"], [0.5, "blink"]]}},
    "hit": {"clip": {"length": 0.4, "curves": {"position.x": [[0, 0], [0.4, 4]]},
                     "events": [[0.2, "contact"], [0.4, "done"]]}, "next": "idle"},
    "ice": {"clip": {"length": 1}}
  },
  "transitions": [{"from": "*", "to": "ice", "when": "frozen"}]
})";

struct Recorder {
  std::vector<std::string> events;
  void Attach(AnimatorPlayback& p) {
    p.SetEventSink([this](const std::string& e) { events.push_back(e); });
  }
};

}  // namespace

TEST(AnimatorPlayback, LoopingStateFiresEachEventOncePerPass) {
  AnimatorPlayback p;
  Recorder r;
  r.Attach(p);
  p.SetController(Controller(kMonster));
  EXPECT_EQ(p.CurrentStateName(), "idle");
  p.Advance(0.25f);  // [0, 0.25): the start event
  p.Advance(0.25f);  // [0.25, 0.5)
  p.Advance(0.25f);  // [0.5, 0.75): blink
  p.Advance(0.5f);   // [0.75, 1.25): wraps into the next pass
  EXPECT_EQ(r.events, (std::vector<std::string>{"step", "blink", "step"}));
  EXPECT_NEAR(p.NormalizedTime(), 1.25f, 1e-6f);  // grows with the passes
  EXPECT_NEAR(p.ClipTime(), 0.25f, 1e-6f);
  r.events.clear();
  p.Advance(7.3f);  // a hitch spanning many passes fires each event once, not seven times
  EXPECT_EQ(r.events, (std::vector<std::string>{"blink", "step"}));  // from 0.25: blink comes first
}

TEST(AnimatorPlayback, AStepOfAWholePassMeetsEventsInTheOrderItCrossesThem) {
  AnimatorPlayback p;
  Recorder r;
  r.Attach(p);
  p.SetController(Controller(R"({"states": {"walk": {"clip": {"loop": true, "length": 1,
      "events": [[0.1, "left foot"], [0.6, "right foot"]]}}}})"));
  p.Advance(0.5f);
  r.events.clear();
  p.Advance(1.5f);  // from 0.5 to 2.0: the right foot at 0.6 comes before the left at 1.1
  EXPECT_EQ(r.events, (std::vector<std::string>{"right foot", "left foot"}));
}

TEST(AnimatorPlayback, OneShotFiresItsEndEventThenEntersNext) {
  AnimatorPlayback p;
  Recorder r;
  r.Attach(p);
  p.SetController(Controller(kMonster));
  ASSERT_TRUE(p.Play("hit"));
  p.Advance(0.1f);
  EXPECT_TRUE(r.events.empty());
  p.Advance(0.1f);  // lands exactly on the contact: not crossed yet
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(p.CurrentStateName(), "hit");
  p.Advance(0.3f);  // past the end: contact, the event at the very end, then "next"
  EXPECT_EQ(r.events, (std::vector<std::string>{"contact", "done"}));
  EXPECT_EQ(p.CurrentStateName(), "idle");
  EXPECT_EQ(p.NormalizedTime(), 0);
}

TEST(AnimatorPlayback, PlayAtNormalizedTimeSkipsEarlierEvents) {
  AnimatorPlayback p;
  Recorder r;
  r.Attach(p);
  p.SetController(Controller(kMonster));
  ASSERT_TRUE(p.Play("hit", 0.75f));
  EXPECT_NEAR(p.ClipTime(), 0.3f, 1e-6f);
  p.Advance(0.05f);
  EXPECT_TRUE(r.events.empty());
  // Replaying the state restarts it from the start.
  ASSERT_TRUE(p.Play("hit"));
  p.Advance(0.25f);
  EXPECT_EQ(r.events, (std::vector<std::string>{"contact"}));
}

TEST(AnimatorPlayback, UnknownStateChangesNothing) {
  AnimatorPlayback p;
  p.SetController(Controller(kMonster));
  p.Play("hit");
  p.Advance(0.1f);
  EXPECT_FALSE(p.Play("attack"));
  EXPECT_EQ(p.CurrentStateName(), "hit");
  EXPECT_NEAR(p.ClipTime(), 0.1f, 1e-6f);
  AnimatorPlayback none;
  EXPECT_FALSE(none.Play("idle"));
  EXPECT_EQ(none.CurrentStateName(), "");
  none.Advance(1);  // harmless without a controller
}

TEST(AnimatorPlayback, BoolParameterDrivesTransitionOnTheNextStep) {
  AnimatorPlayback p;
  p.SetController(Controller(kMonster));
  EXPECT_TRUE(p.HasBool("frozen"));
  EXPECT_FALSE(p.GetBool("frozen"));
  EXPECT_FALSE(p.SetBool("burning", true));  // undeclared
  EXPECT_FALSE(p.GetBool("burning"));
  ASSERT_TRUE(p.SetBool("frozen", true));
  EXPECT_EQ(p.CurrentStateName(), "idle");
  p.Advance(0);  // a paused frame still follows parameters
  EXPECT_EQ(p.CurrentStateName(), "ice");
  p.Advance(0.1f);
  EXPECT_EQ(p.CurrentStateName(), "ice");  // never re-enters the state it is in
  EXPECT_NEAR(p.ClipTime(), 0.1f, 1e-6f);
}

TEST(AnimatorPlayback, SinkThatPlaysAnotherStateStopsTheStep) {
  AnimatorPlayback p;
  p.SetController(Controller(kMonster));
  std::vector<std::string> seen;
  p.SetEventSink([&](const std::string& e) {
    seen.push_back(e);
    if (e == "contact") p.Play("ice");
  });
  p.Play("hit");
  p.Advance(1);  // contact switches state: "done" and the "next" hand-over must not follow
  EXPECT_EQ(seen, (std::vector<std::string>{"contact"}));
  EXPECT_EQ(p.CurrentStateName(), "ice");
}

TEST(AnimatorController, BadRecordsAreRefusedWithTheirPlace) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"states": {}})", "\"states\""},
      {R"({"states": {"a": {}}, "defaultState": "b"})", "\"defaultState\""},
      {R"({"states": {"a": {"next": "b"}}})", "states.a: \"next\""},
      {R"({"states": {"a": {"speed": -1}}})", "\"speed\""},
      {R"({"states": {"a": {"clip": {"loop": 3}}}})", "states.a.clip"},
      {R"({"states": {"a": {"clip": "Animations/x"}}})", "states.a"},
      {R"({"states": {"a": {}}, "transitions": [{"to": "a", "when": "p"}]})", "\"when\""},
      {R"({"states": {"a": {}}, "parameters": {"p": true}, "transitions": [{"to": "z", "when": "p"}]})", "\"to\""},
  };
  for (const Case& c : cases) {
    AnimatorController out;
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(Json::parse(c.json), "Animators/m.json", nullptr, out, error)) << c.json;
    EXPECT_NE(error.find("Animators/m.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  // Without a default state the first one plays.
  AnimatorPlayback p;
  p.SetController(Controller(R"({"states": {"first": {}, "second": {}}})"));
  EXPECT_EQ(p.CurrentStateName(), "first");
}

// The component on a node in a scene ----------------------------------------------------------

class AnimatorComponent : public ::testing::Test {
 protected:
  Node* node = nullptr;
  Graphic* graphic = nullptr;
  Animator* animator = nullptr;

  void SetUp() override {
    World::RegisterScene("animator-test", [this](Scene& s) {
      node = s.CreateRoot("Slime");
      graphic = node->AddComponent<Graphic>();
      animator = node->AddComponent<Animator>(Controller(R"({
        "states": {
          "idle": {"clip": {"loop": true, "length": 1, "events": [[0.5, "blink"]]}},
          "appear": {"clip": {"length": 1,
              "curves": {"position.y": [[0, -2], [1, 0]], "scale": [[0, 0], [1, 1]], "alpha": [[0, 0], [1, 1]],
                         "color": [[0, "#000000"], [1, "#ffffff"]]},
              "sprites": [[0, "Art/slime_0"], [0.5, "Art/slime_1"]]}}
        }})"));
    });
    World::LoadSceneNow("animator-test");
  }
  void TearDown() override {
    World::Reset(true);
    Time::Reset();
  }
  void Frame(float dt) {
    Time::BeginFrame(dt);
    World::Update();
  }
  // Frames of 0.05 s: well under the engine's cap on one scaled step.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
  }
};

TEST_F(AnimatorComponent, AppliesPoseToNodeAndGraphic) {
  node->SetLocalPosition({5, 9, 3});
  std::vector<std::string> sprites;
  animator->onSpriteChanged.Subscribe([&](const std::string& s) { sprites.push_back(s); });
  animator->Play("appear");
  EXPECT_EQ(animator->CurrentStateName(), "appear");
  Run(0.5f);
  EXPECT_EQ(node->LocalPosition(), (Vec3{5, -1, 3}));  // only the animated axis moves
  EXPECT_FLOAT_EQ(node->LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(node->LocalScale().y, 0.5f);
  EXPECT_FLOAT_EQ(node->LocalScale().z, 1);
  const Color c = graphic->GetColor();
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  EXPECT_EQ(animator->CurrentSprite(), "Art/slime_1");
  Run(0.6f);
  EXPECT_EQ(graphic->GetColor(), Color::White());  // holds the last pose after the end
  EXPECT_EQ(sprites, (std::vector<std::string>{"Art/slime_0", "Art/slime_1"}));
}

TEST_F(AnimatorComponent, RunsOnScaledTimeTimesSpeed) {
  int blinks = 0;
  animator->onClipEvent.Subscribe([&](const std::string& e) { blinks += e == "blink"; });
  Time::SetTimeScale(0);  // the game is paused
  for (int i = 0; i < 60; ++i) Frame(1.0f / 60);
  EXPECT_EQ(blinks, 0);
  EXPECT_EQ(animator->NormalizedTime(), 0);
  Time::SetTimeScale(1);
  animator->speed = 0;  // frozen monster
  Frame(0.3f);
  EXPECT_EQ(animator->NormalizedTime(), 0);
  animator->speed = 2;
  Run(0.3f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.6f, 1e-5f);
  EXPECT_EQ(blinks, 1);
}

TEST_F(AnimatorComponent, UnknownStateOrLayerLogsAnErrorAndKeepsPlaying) {
  LogCapture log;
  Frame(0.25f);
  animator->Play("explode");
  animator->Play("appear", 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("explode"));
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-6f);
  animator->SetBool("angry", true);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_FALSE(animator->GetBool("angry"));
}

TEST_F(AnimatorComponent, ColorTargetReplacesTheGraphic) {
  Color tint = Color::White();
  animator->SetColorTarget([&] { return tint; }, [&](Color c) { tint = c; });
  animator->Play("appear");
  Run(1.2f);
  EXPECT_EQ(tint, Color::White());
  animator->Play("appear", 0, 0.5f);
  EXPECT_FLOAT_EQ(tint.a, 0.5f);  // Play applies its pose at once
  graphic->SetColor({0.1f, 0.2f, 0.3f, 1});
  Frame(0.1f);
  EXPECT_EQ(graphic->GetColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
}
