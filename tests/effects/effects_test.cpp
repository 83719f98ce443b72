#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/anim_base.h"
#include "effects/anim_kinds.h"
#include "effects/anim_ui_blink.h"
#include "effects/timed_components.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "toolkit/node_handle.h"
#include "toolkit/scene_fixture.h"

namespace {
// Records what the animation applied.
class RecordingAnim : public AnimBase {
 public:
  std::vector<float> applied;

 protected:
  void Apply(float k) override { applied.push_back(k); }
};

// The game's clock takes at most a third of a second a frame, so long spans go in small steps.
class EffectsTest : public SceneFixture {
 protected:
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Frame(0.05f);
  }
};
}  // namespace

TEST_F(EffectsTest, AnimBaseEndsWithTheCurvesLastValueAndCallsBackWhileStillPlaying) {
  auto* anim = Root("anim")->AddComponent<RecordingAnim>();
  anim->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  anim->duration = 0.5f;
  bool playingInCallback = false;
  int calls = 0;
  anim->onFinished = [&](AnimBase& a) {
    playingInCallback = a.IsPlaying;
    ++calls;
  };
  anim->Play();
  for (int i = 0; i < 4; ++i) Frame(0.2f);  // under the clock's cap
  ASSERT_EQ(anim->applied.size(), 3u);      // 0.2, 0.4, then the end
  EXPECT_NEAR(anim->applied[0], 0.4f, 1e-5);
  EXPECT_FLOAT_EQ(anim->applied.back(), 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(playingInCallback);
  EXPECT_FALSE(anim->IsPlaying);
  EXPECT_FLOAT_EQ(anim->Time, 0.5f);

  // A play of no length applies its end in its first frame and finishes there.
  anim->applied.clear();
  anim->duration = 0;
  anim->Play();
  Frame(1.0f / 60);
  EXPECT_EQ(anim->applied, (std::vector<float>{1.0f}));
  EXPECT_EQ(calls, 2);
  // A play restarted from its own callback goes on.
  anim->duration = 0.2f;
  anim->onFinished = [&](AnimBase& a) {
    if (++calls == 3) a.Play();
  };
  anim->Play();
  Frame(0.2f);
  EXPECT_TRUE(anim->IsPlaying);
  EXPECT_FLOAT_EQ(anim->Time, 0);
  Frame(0.2f);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(anim->IsPlaying);
}

TEST_F(EffectsTest, AnimBaseWithoutACurvePlaysAStraightLineAndEnds) {
  // Whoever waits for its end (an attack holding the grid) must not wait forever.
  engine::LogCapture log;
  auto* anim = Root("no curve")->AddComponent<RecordingAnim>();
  int calls = 0;
  anim->onFinished = [&](AnimBase&) { ++calls; };
  anim->Play();
  Run(1);
  ASSERT_FALSE(anim->applied.empty());
  EXPECT_NEAR(anim->applied[0], 0.05f, 1e-5);
  EXPECT_FLOAT_EQ(anim->applied.back(), 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(anim->IsPlaying);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // once a play, not every frame
  EXPECT_TRUE(log.Contains("no curve"));
}

TEST_F(EffectsTest, AnimBaseHoldsWhileTheGameIsPaused) {
  auto* anim = Root("anim")->AddComponent<RecordingAnim>();
  anim->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  anim->Play();
  engine::Time::SetTimeScale(0);
  Run(0.5f);
  EXPECT_FLOAT_EQ(anim->Time, 0);
  engine::Time::SetTimeScale(1);
  Run(0.5f);
  EXPECT_NEAR(anim->Time, 0.5f, 1e-4);
}

TEST_F(EffectsTest, MovesFollowTheirTargetAndTheArcRisesHalfWay) {
  engine::Node* target = Root("target");
  target->SetLocalPosition({10, 0, 0});
  engine::Node* mover = Root("mover");
  auto* arc = mover->AddComponent<AnimMoveToXY>();
  arc->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  arc->SetTarget(target);
  arc->Play();
  Run(0.5f);
  EXPECT_NEAR(mover->WorldPosition().x, 5, 1e-4);
  EXPECT_NEAR(mover->WorldPosition().y, 1, 1e-4);  // the factor's 1 unit above the line
  target->SetLocalPosition({20, 0, 0});            // the target moves: the end follows it
  Run(0.5f);
  EXPECT_NEAR(mover->WorldPosition().x, 20, 1e-4);
  EXPECT_NEAR(mover->WorldPosition().y, 0, 1e-4);
  // An overshooting curve does not carry past the target.
  auto* plain = Root("plain")->AddComponent<AnimMoveTo>();
  plain->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
  plain->SetTarget(target);
  plain->Play();
  Run(1);
  EXPECT_NEAR(plain->GetNode()->WorldPosition().x, 20, 1e-4);
}

TEST_F(EffectsTest, ASinePeriodOfZeroActsAsATenthOfASecond) {
  auto* sine = Root("sine")->AddComponent<AnimMoveSine>();
  sine->period = 0;
  sine->amplitude = 2;
  Frame(0.025f);  // a quarter of 0.1 s: the top of the wave
  EXPECT_FLOAT_EQ(sine->period, 0.1f);
  EXPECT_NEAR(sine->GetNode()->LocalPosition().x, 2, 1e-3);
}

TEST_F(EffectsTest, ABlinkShowsForItsRatioOfEachPeriodAndAStopLeavesItShown) {
  engine::Node* node = Root("pictogram");
  auto* image = node->AddComponent<engine::ui::Image>();
  auto* blink = node->AddComponent<AnimUIBlink>();
  blink->period = 0.4f;
  blink->visibleRatio = 0.5f;
  Frame(0);  // starts: collects the graphics
  blink->Play();
  std::string seen;
  for (int i = 0; i < 8; ++i) {
    Frame(0.1f);
    seen += image->Enabled() ? '#' : '.';
  }
  EXPECT_EQ(seen, "##..##..");
  blink->Stop();
  EXPECT_TRUE(image->Enabled());
  EXPECT_TRUE(blink->IsShowingGraphics());
}

TEST_F(EffectsTest, RetirementCountsAsEachComponentSays) {
  engine::Node* disabled = Root("disabled");
  disabled->AddComponent<DisableAfterTime>()->lifetime = 1;
  engine::Node* destroyed = Root("destroyed");
  destroyed->AddComponent<DestroyAfterTime>()->lifetime = 1;
  const Zuvo::NodeHandle destroyedHandle = Zuvo::NodeHandle::Of(destroyed);  // the node is freed
  bool told = false;
  engine::Node* listener = Root("listener");
  destroyed->AddComponent<DestroyNotifier>()->SetListener(listener, [&] { told = true; });

  Run(0.6f);
  disabled->SetActive(false);  // re-enabling restarts its count; the other keeps its own
  disabled->SetActive(true);
  destroyed->SetActive(false);
  destroyed->SetActive(true);
  Run(0.6f);
  EXPECT_TRUE(disabled->ActiveSelf());
  EXPECT_EQ(destroyedHandle.Get(), nullptr);
  EXPECT_TRUE(told);
  // Paused, the game's clock stands: the disabling waits, while a delay on the unscaled clock
  // still runs out.
  engine::Node* paused = Root("paused");
  paused->SetActive(false);
  paused->AddComponent<SetInactiveAfterDelay>()->delay = 1;
  paused->SetActive(true);
  engine::Time::SetTimeScale(0);
  Run(1.2f);
  EXPECT_FALSE(paused->ActiveSelf());
  EXPECT_TRUE(disabled->ActiveSelf());
  engine::Time::SetTimeScale(1);
  Run(0.5f);
  EXPECT_FALSE(disabled->ActiveSelf());
}
