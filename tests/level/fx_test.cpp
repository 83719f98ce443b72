// The level's effects: FxManager's templates and pools, the hit effects by result, and the
// camera's jolt on a hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/static_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "level/fx/fx_hit_player.h"
#include "level/fx/fx_manager.h"
#include "level/fx/fx_play.h"
#include "level/views/hit_shake.h"
#include "toolkit/event_dispatcher.h"

namespace {
// Records the target of each play.
class RecordingFx : public engine::Component, public IFx {
 public:
  void Play(engine::Node* target) override { targets.push_back(target); }
  std::vector<engine::Node*> targets;
};

engine::Node* MakeRecording(engine::Node* parent) {
  engine::Node* node = parent->CreateChild("Fx");
  node->AddComponent<RecordingFx>();
  return node;
}

// Two variant children, as the hit bursts have.
engine::Node* MakeVariants(engine::Node* parent) {
  engine::Node* node = parent->CreateChild("Burst");
  auto* v = node->AddComponent<FxVariants>();
  v->root = node;
  node->CreateChild("A");
  node->CreateChild("B");
  return node;
}

class FxFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineOptions o;
    o.headless = true;
    ASSERT_TRUE(engine::Engine::Init(o));
    engine::Engine::SetRenderEveryFrame(false);
    engine::World::RegisterScene("FxTest", [](engine::Scene&) {});
    scene = engine::World::LoadSceneNow("FxTest");
    root = scene->CreateRoot("Level");
    fx = root->CreateChild("Effects")->AddComponent<FxManager>();
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::SetRenderEveryFrame(true);
    base::StaticState::ResetAll();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60);
  }

  engine::Scene* scene = nullptr;
  engine::Node* root = nullptr;
  FxManager* fx = nullptr;
};
}  // namespace

TEST_F(FxFixture, AnIdWithoutATemplateGivesNothing) {
  EXPECT_FALSE(fx->HasTemplate(FxID::BossSpecial));
  EXPECT_EQ(fx->Spawn(FxID::BossSpecial, {1, 2, 0}, nullptr, root), nullptr);
  fx->Prepare(FxID::BossSpecial, root, 3);  // nothing to copy
  EXPECT_EQ(fx->CopiesMade(FxID::BossSpecial), 0);
  EXPECT_EQ(root->ChildCount(), 1);  // the manager's own node only
}

TEST_F(FxFixture, ASpawnIsPlacedAndStartedTowardsItsTarget) {
  fx->AddTemplate(FxID::Coin, MakeRecording);
  engine::Node* hero = root->CreateChild("Hero");
  engine::Node* coin = fx->Spawn(FxID::Coin, {3, 4, -0.04f}, hero, root);
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->ActiveSelf());
  EXPECT_EQ(coin->Parent(), root);
  EXPECT_FLOAT_EQ(coin->WorldPosition().x, 3);
  EXPECT_FLOAT_EQ(coin->WorldPosition().y, 4);
  ASSERT_EQ(coin->GetComponent<RecordingFx>()->targets.size(), 1u);
  EXPECT_EQ(coin->GetComponent<RecordingFx>()->targets[0], hero);
}

TEST_F(FxFixture, CopiesArePreparedOnceAndReusedWithoutNewNodes) {
  fx->AddTemplate(FxID::HitNormal, MakeRecording);
  fx->Prepare(FxID::HitNormal, root, 2);
  EXPECT_EQ(fx->CopiesMade(FxID::HitNormal), 2);
  const int children = root->ChildCount();
  std::vector<engine::Node*> seen;
  for (int i = 0; i < 7; ++i) seen.push_back(fx->Spawn(FxID::HitNormal, {0, 0, 0}, nullptr, root));
  EXPECT_EQ(fx->CopiesMade(FxID::HitNormal), 2);
  EXPECT_EQ(root->ChildCount(), children);
  // Both busy: the oldest starts over, in turn.
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[2], seen[0]);
  EXPECT_EQ(seen[3], seen[1]);
  // A copy that retired (went inactive) is the next one handed out.
  seen[4]->SetActive(false);
  EXPECT_EQ(fx->Spawn(FxID::HitNormal, {0, 0, 0}, nullptr, root), seen[4]);
  EXPECT_EQ(seen[4]->GetComponent<RecordingFx>()->targets.size(), 5u);
}

TEST_F(FxFixture, EachHitResultShowsItsOwnEffectAndAHitPicksAVariant) {
  EXPECT_EQ(FXHitPlayer::KindOf(PlayerHitEvent::Feedback::Miss), FxID::HitMiss);
  EXPECT_EQ(FXHitPlayer::KindOf(PlayerHitEvent::Feedback::Hit), FxID::HitNormal);
  EXPECT_EQ(FXHitPlayer::KindOf(PlayerHitEvent::Feedback::Critical), FxID::HitCritical);

  for (FxID id : {FxID::HitMiss, FxID::HitNormal, FxID::HitCritical}) fx->AddTemplate(id, MakeVariants);
  for (FxID id : {FxID::HitMiss, FxID::HitNormal, FxID::HitCritical}) fx->Prepare(id, fx->GetNode(), 1);
  engine::Node* near = root->CreateChild("NearHero");
  near->SetLocalPosition({2, 1, 0});
  auto* player = near->AddComponent<FXHitPlayer>();
  player->fxManager = fx;
  player->fxParent = fx->GetNode();
  Frames(1);

  auto shown = [&](FxID) {
    std::vector<FxVariants*> all;
    fx->GetNode()->GetComponentsInChildren(all);  // the active copies only
    return all;
  };
  Zuvo::EventDispatcher::Global().Send(PlayerHitEvent{PlayerHitEvent::Feedback::Miss});
  ASSERT_EQ(shown(FxID::HitMiss).size(), 1u);
  FxVariants* miss = shown(FxID::HitMiss)[0];
  EXPECT_EQ(miss->Shown(), -1);  // a miss has a single look
  EXPECT_FLOAT_EQ(miss->GetNode()->WorldPosition().x, 2);
  EXPECT_FLOAT_EQ(miss->GetNode()->WorldPosition().z, FXHitPlayer::DEPTH_OFFSET);

  Zuvo::EventDispatcher::Global().Send(PlayerHitEvent{PlayerHitEvent::Feedback::Critical});
  ASSERT_EQ(shown(FxID::HitCritical).size(), 2u);
  int variantsShown = 0;
  for (FxVariants* v : shown(FxID::HitCritical))
    if (v != miss) {
      EXPECT_GE(v->Shown(), 0);
      EXPECT_LT(v->Shown(), 2);
      variantsShown = 0;
      for (int i = 0; i < 2; ++i) variantsShown += v->GetNode()->Child(i)->ActiveSelf() ? 1 : 0;
    }
  EXPECT_EQ(variantsShown, 1);
}

TEST(ScreenShake, DiesAwayAndAWeakerShakeDoesNotCutAStrongOne) {
  ScreenShake s;
  EXPECT_FALSE(s.IsShaking());
  EXPECT_EQ(s.Offset().x, 0);
  s.Start(0.1f);
  s.Advance(1.0f / 60);
  const float early = s.CurrentReach();
  EXPECT_GT(early, 0.08f);
  s.Start(0.01f);  // a weaker jolt while the first still runs
  EXPECT_FLOAT_EQ(s.CurrentReach(), early);
  s.Advance(ScreenShake::DURATION * 0.5f);
  EXPECT_LT(s.CurrentReach(), early * 0.5f);
  s.Advance(ScreenShake::DURATION);
  EXPECT_FALSE(s.IsShaking());
  EXPECT_EQ(s.Offset().x, 0);
  EXPECT_EQ(s.Offset().y, 0);
}

TEST_F(FxFixture, OnlyAHitThatLandsShakesTheCamera) {
  engine::Node* camera = root->CreateChild("Camera");
  camera->SetLocalPosition({0, 0, -10});
  auto* shake = camera->AddComponent<HitShake>();
  Frames(1);
  Zuvo::EventDispatcher::Global().Send(PlayerHitEvent{PlayerHitEvent::Feedback::Miss});
  Frames(3);
  EXPECT_FALSE(shake->Motion().IsShaking());
  EXPECT_EQ(camera->LocalPosition(), (engine::Vec3{0, 0, -10}));

  Zuvo::EventDispatcher::Global().Send(PlayerHitEvent{PlayerHitEvent::Feedback::Hit});
  Frames(3);
  EXPECT_TRUE(shake->Motion().IsShaking());
  EXPECT_NE(camera->LocalPosition(), (engine::Vec3{0, 0, -10}));
  EXPECT_FLOAT_EQ(camera->LocalPosition().z, -10);
  Frames(static_cast<int>(ScreenShake::DURATION * 60) + 2);
  EXPECT_FALSE(shake->Motion().IsShaking());
  EXPECT_EQ(camera->LocalPosition(), (engine::Vec3{0, 0, -10}));
}
