#include "toolkit/tween_system.h"

#include <gtest/gtest.h>

#include "base/list_pool.h"
#include "engine/graphic.h"
#include "scene_fixture.h"

namespace {

using SimpleTween::Tween;
using SimpleTween::TweenSystem;

class TweenSystemTest : public SceneFixture {
 protected:
  TweenSystem tweener;
};

TEST_F(TweenSystemTest, PositionTweenIsLinearAndEndsExactlyAtItsDuration) {
  engine::Node* parent = Root("parent");
  parent->SetLocalPosition({100, 0, 0});
  engine::Node* n = parent->CreateChild("n");  // world position, not local
  tweener.Position(n, {104, 8, 0}, 1.0f, 0);
  const float expectedX[] = {101, 102, 103, 104};
  for (int step = 0; step < 4; ++step) {
    ASSERT_EQ(tweener.Count(), 1) << "step " << step;
    tweener.Update(0.25f);
    EXPECT_FLOAT_EQ(n->WorldPosition().x, expectedX[step]);
    EXPECT_FLOAT_EQ(n->WorldPosition().y, 2.0f * (step + 1));
  }
  EXPECT_EQ(tweener.Count(), 0);
  EXPECT_FLOAT_EQ(n->LocalPosition().x, 4);
}

TEST_F(TweenSystemTest, StartValueIsReadWhenTheTweenIsCreated) {
  engine::Node* n = Root("n");
  tweener.Scale(n, 3.0f, 1.0f, 0);
  n->SetLocalScale({100, 100, 100});  // ignored: the tween started from 1
  tweener.Update(0.5f);
  EXPECT_EQ(n->LocalScale(), (engine::Vec3{2, 2, 2}));
}

TEST_F(TweenSystemTest, ZeroDurationJumpsToTheEndAtTheFirstUpdateEvenWithAZeroStep) {
  engine::Node* n = Root("n");
  tweener.Scale(n, engine::Vec3{2, 3, 4}, 0.0f, 0);
  tweener.Update(0.0f);
  EXPECT_EQ(n->LocalScale(), (engine::Vec3{2, 3, 4}));
  EXPECT_EQ(tweener.Count(), 0);
}

TEST_F(TweenSystemTest, TagIsActiveUntilTheUpdateThatFinishesItsLastTween) {
  engine::Node* n = Root("n");
  tweener.Position(n, {1, 0, 0}, 0.5f, 777);
  tweener.Scale(n, 2.0f, 1.0f, 0);
  EXPECT_TRUE(tweener.IsTagActive(777));
  EXPECT_FALSE(tweener.IsTagActive(5));
  tweener.Update(0.4f);
  EXPECT_TRUE(tweener.IsTagActive(777));
  tweener.Update(0.1f);
  EXPECT_FALSE(tweener.IsTagActive(777));
  EXPECT_TRUE(tweener.IsTagActive(0));
}

TEST_F(TweenSystemTest, KillStopsOnlyTheOldestMatchingTween) {
  engine::Node* a = Root("a");
  engine::Node* b = Root("b");
  tweener.Position(a, {10, 0, 0}, 1.0f, 1);  // oldest: killed
  tweener.Position(a, {0, 10, 0}, 1.0f, 2);
  tweener.Scale(a, 2.0f, 1.0f, 3);           // another type: untouched
  tweener.Kill(b, Tween::TypeID::Position);  // no tween of b: nothing
  tweener.Kill(a, Tween::TypeID::Position);
  EXPECT_FALSE(tweener.IsTagActive(1));  // a killed tween no longer counts
  tweener.Update(0.5f);
  EXPECT_EQ(tweener.Count(), 2);
  EXPECT_EQ(a->WorldPosition(), (engine::Vec3{0, 5, 0}));  // only the survivor applied
  EXPECT_FLOAT_EQ(a->LocalScale().x, 1.5f);
}

TEST_F(TweenSystemTest, OfTwoTweensOfOneKindTheOlderWins) {
  engine::Node* n = Root("n");
  tweener.Position(n, {10, 0, 0}, 1.0f, 0);
  tweener.Position(n, {-10, 0, 0}, 1.0f, 0);
  tweener.Update(0.5f);
  EXPECT_FLOAT_EQ(n->WorldPosition().x, 5);
}

TEST_F(TweenSystemTest, KillTagKillsEveryLiveTweenOfTheTag) {
  engine::Node* a = Root("a");
  engine::Node* b = Root("b");
  tweener.Position(a, {1, 0, 0}, 1.0f, 777);
  tweener.Scale(b, 2.0f, 1.0f, 777);
  tweener.Scale(a, 2.0f, 1.0f, 0);
  tweener.KillTag(777);
  EXPECT_FALSE(tweener.IsTagActive(777));
  tweener.Update(0.5f);
  EXPECT_EQ(tweener.Count(), 1);
  EXPECT_EQ(a->WorldPosition(), (engine::Vec3{}));
}

TEST_F(TweenSystemTest, DestroyedTargetsAreDroppedWithoutTouchingThem) {
  engine::Node* soon = Root("soon");    // destroyed, still allocated until the frame ends
  engine::Node* freed = Root("freed");  // destroyed and freed before the next update
  engine::Node* child = freed->CreateChild("child");
  engine::Node* keep = Root("keep");
  tweener.Position(soon, {1, 0, 0}, 1.0f, 7);
  tweener.Scale(child, 2.0f, 1.0f, 7);
  tweener.Position(keep, {1, 0, 0}, 1.0f, 0);
  soon->Destroy();
  freed->Destroy();
  EXPECT_FALSE(tweener.IsTagActive(7));
  tweener.Update(0.25f);
  EXPECT_EQ(soon->WorldPosition(), (engine::Vec3{}));  // not applied after Destroy
  EndFrame();                                          // soon and freed (with child) are gone now
  tweener.Update(0.25f);
  EXPECT_EQ(tweener.Count(), 1);
  EXPECT_FLOAT_EQ(keep->WorldPosition().x, 0.5f);
  tweener.Position(Root("late"), {1, 1, 1}, 1.0f, 0);
  engine::World::Reset();  // the whole scene goes while tweens are running
  tweener.Update(0.25f);
  EXPECT_EQ(tweener.Count(), 0);
}

class TintedGraphic : public engine::Graphic {};

TEST_F(TweenSystemTest, ColourTweenStartsFromTheFirstGraphicAndRecoloursAllOfThemInactiveIncluded) {
  engine::Node* panel = Root("panel");
  engine::Node* hidden = panel->CreateChild("hidden");
  hidden->SetActive(false);
  auto* ownGraphic = panel->AddComponent<TintedGraphic>();
  auto* hiddenGraphic = hidden->AddComponent<TintedGraphic>();
  ownGraphic->SetColor({0, 0, 0, 1});
  hiddenGraphic->SetColor({1, 0, 0, 1});
  tweener.UIColor(panel, {1, 1, 1, 0}, 1.0f, 0);
  tweener.Update(0.5f);
  const engine::Color half{0.5f, 0.5f, 0.5f, 0.5f};
  EXPECT_EQ(ownGraphic->GetColor(), half);
  EXPECT_EQ(hiddenGraphic->GetColor(), half);
}

TEST_F(TweenSystemTest, ColourTweenOnAnObjectWithoutGraphicAddsNothing) {
  engine::Node* plain = Root("plain");
  plain->CreateChild("child");
  tweener.UIColor(plain, {1, 1, 1, 1}, 1.0f, 3);
  EXPECT_EQ(tweener.Count(), 0);
  EXPECT_FALSE(tweener.IsTagActive(3));
}

TEST_F(TweenSystemTest, ColourTweenSkipsGraphicsDestroyedOnTheirOwn) {
  engine::Node* panel = Root("panel");
  auto* keep = panel->AddComponent<TintedGraphic>();
  engine::Node* icon = panel->CreateChild("icon");
  icon->AddComponent<TintedGraphic>();
  engine::Node* label = panel->CreateChild("label");
  auto* labelGraphic = label->AddComponent<TintedGraphic>();
  keep->SetColor({0, 0, 0, 0});
  tweener.UIColor(panel, {1, 1, 1, 1}, 1.0f, 0);
  icon->Destroy();
  engine::Node::DestroyComponent(labelGraphic);
  EndFrame();  // both freed
  tweener.Update(1.0f);
  EXPECT_EQ(keep->GetColor(), engine::Color::White());
  EXPECT_EQ(tweener.Count(), 0);
}

TEST_F(TweenSystemTest, ColourTweensReturnTheirGraphicsListToThePool) {
  engine::Node* panel = Root("panel");
  panel->AddComponent<TintedGraphic>();
  using Pool = SimpleTween::Private::ListPool<SimpleTween::TweenGraphic>;
  Pool::Reset();
  tweener.UIColor(panel, {1, 1, 1, 1}, 1.0f, 0);
  tweener.UIColor(panel, {0, 0, 0, 1}, 1.0f, 0);
  EXPECT_EQ(Pool::SpareCount(), 0u);
  tweener.Kill(panel, Tween::TypeID::UIColor);
  tweener.Update(0.1f);
  EXPECT_EQ(Pool::SpareCount(), 1u);
  tweener.Clear();
  EXPECT_EQ(Pool::SpareCount(), 2u);
}

TEST(ListPoolTest, UseAfterDisposeHandsBackTheSameListEmpty) {
  Zuvo::ListPool<int>::Reset();
  std::vector<int>* list = Zuvo::ListPool<int>::Use();
  list->assign({1, 2, 3});
  Zuvo::ListPool<int>::Dispose(list);
  std::vector<int>* again = Zuvo::ListPool<int>::Use();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
  again->push_back(4);
  Zuvo::Dispose(again);  // the element type is inferred
  EXPECT_EQ(Zuvo::ListPool<int>::SpareCount(), 1u);
  std::vector<int>* third = Zuvo::ListPool<int>::Use();
  EXPECT_TRUE(third->empty());
  Zuvo::Dispose(third);
}

}  // namespace
