#include "toolkit/property.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/bool_property.h"
#include "toolkit/check_dirty.h"
#include "toolkit/var_watcher.h"

namespace {

using Property::PropertyBool;
using Property::PropertyFloat;
using Property::PropertyInt;
using Property::PropertyVec3;

struct Watcher {
  std::vector<bool> bools;
  std::vector<std::pair<int, int>> ints;  // (prev, value)
  std::vector<std::pair<float, float>> floats;
  std::vector<engine::Vec3> vecs;
  void OnBool(PropertyBool p) { bools.push_back(p.Get()); }
  void OnInt(PropertyInt p) { ints.emplace_back(p.PrevValue(), p.Get()); }
  void OnFloat(PropertyFloat p) { floats.emplace_back(p.PrevValue(), p.Get()); }
  void OnVec(PropertyVec3 p) { vecs.push_back(p.Get()); }
};

TEST(PropertyTest, BoolNotifiesOnlyOnChangeAndNewListenersStartFromTheCurrentValue) {
  PropertyBool flag(true);
  Watcher w;
  flag.AddListener(&w, &Watcher::OnBool);  // called at once with the current value
  flag.Set(true);                          // unchanged: nobody called
  flag.Set(false);
  flag.Set(false);
  EXPECT_EQ(w.bools, (std::vector<bool>{true, false}));
  EXPECT_TRUE(flag.IsNotSet());
}

TEST(PropertyTest, IntAndFloatNotifyOnEverySetWithThePreviousValue) {
  PropertyInt life(4, 0, 10);
  PropertyFloat volume(0.5f, 0, 1);
  Watcher w;
  life.AddListener(&w, &Watcher::OnInt);
  volume.AddListener(&w, &Watcher::OnFloat);
  life.Set(4);  // unchanged, still notified
  life.Add(3);
  life.Sub(20);  // clamped to the lower bound
  volume.Set(0.5f);
  volume.Add(2);  // clamped to the upper bound
  EXPECT_EQ(w.ints, (std::vector<std::pair<int, int>>{{4, 4}, {4, 4}, {4, 7}, {7, 0}}));
  EXPECT_EQ(w.floats, (std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}}));
}

TEST(PropertyTest, InitialValueIsNotClampedUntilTheFirstSet) {
  PropertyInt p(5, 0, 3);
  EXPECT_EQ(p.Get(), 5);
  p.Set(7);
  EXPECT_EQ(p.Get(), 3);
  EXPECT_EQ(p.PrevValue(), 5);
}

TEST(PropertyTest, FloatBoundsAndRatio) {
  PropertyFloat p(2, 0, 4);
  EXPECT_FLOAT_EQ(p.GetRatio(), 0.5f);
  Watcher w;
  p.AddListener(&w, &Watcher::OnFloat);
  p.SetBounds(3, 5);  // no re-clamp, no notification
  EXPECT_EQ(p.Get(), 2);
  EXPECT_EQ(w.floats.size(), 1u);
  EXPECT_FLOAT_EQ(p.GetRatio(), -0.5f);
  // Equal bounds: a plain 0 or 1, never a division by zero.
  PropertyFloat flat(1, 1, 1);
  EXPECT_EQ(flat.GetRatio(), 1.0f);
  flat.SetBounds(2, 2);
  EXPECT_EQ(flat.GetRatio(), 0.0f);
}

TEST(PropertyTest, Vec3HasNoBoundsAndAddsPerComponent) {
  PropertyVec3 p({1, 2, 3});
  Watcher w;
  p.AddListener(&w, &Watcher::OnVec);
  p.Add({1, 1, 1});
  p.Sub({10, 0, 0});
  EXPECT_EQ(p.Get(), (engine::Vec3{-8, 3, 4}));
  EXPECT_EQ(p.PrevValue(), (engine::Vec3{2, 3, 4}));
  EXPECT_EQ(w.vecs.size(), 3u);
}

TEST(PropertyTest, CopiesShareOneListenerListAndRemovalTakesTheFirstEqualEntry) {
  PropertyBool original(false);
  PropertyBool copy = original;
  Watcher a, b;
  copy.AddListener(&a, &Watcher::OnBool);
  original.AddListener(&b, &Watcher::OnBool);
  original.AddListener(&b, &Watcher::OnBool);
  EXPECT_EQ(copy.ListenerCount(), 3u);
  // Values are not shared: only the listener list is.
  copy.Set(true);
  EXPECT_TRUE(original.IsNotSet());
  EXPECT_EQ(a.bools, (std::vector<bool>{false, true}));
  EXPECT_EQ(b.bools, (std::vector<bool>{false, false, true, true}));
  original.RemoveListener(&b, &Watcher::OnBool);
  original.RemoveListener(&a, &Watcher::OnBool);
  EXPECT_EQ(copy.ListenerCount(), 1u);
  original.Set(true);
  EXPECT_EQ(b.bools.size(), 5u);
}

TEST(PropertyTest, ListenerRemovingItselfDuringNotificationDoesNotBreakTheWalk) {
  struct SelfRemoving {
    PropertyInt* p;
    int calls = 0;
    void On(PropertyInt) {
      ++calls;
      if (calls > 1) p->RemoveListener(this, &SelfRemoving::On);
    }
  };
  PropertyInt p(0, 0, 10);
  SelfRemoving s{&p};
  Watcher w;
  p.AddListener(&s, &SelfRemoving::On);
  p.AddListener(&w, &Watcher::OnInt);
  p.Set(1);
  p.Set(2);
  EXPECT_EQ(s.calls, 2);
  EXPECT_EQ(p.ListenerCount(), 1u);
  EXPECT_EQ(w.ints.back(), (std::pair<int, int>{1, 2}));
}

TEST(BoolPropertyTest, WritingAlwaysCallsTheHandlers) {
  Property::BoolProperty muted(false);
  std::vector<bool> seen;
  auto token = muted.onChange.Subscribe([&](bool v) { seen.push_back(v); });
  muted.SetValue(false);
  muted.SetValue(true);
  muted.SetValue(true);
  muted.onChange.Unsubscribe(token);
  muted.SetValue(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
  EXPECT_FALSE(muted.Value());
}

TEST(CheckDirtyTest, ReportsChangesBetweenFrames) {
  Zuvo::CheckDirty dirty;
  auto frame = [&](float f, int i, bool b, bool extra = false) {
    dirty.BeginFrame();
    dirty.AddFloat(f);
    dirty.AddInt(i);
    dirty.AddBool(b);
    if (extra) dirty.AddInt(0);
    return dirty.EndFrame();
  };
  EXPECT_FALSE(frame(1, 2, true));  // first frame: nothing to compare with
  EXPECT_FALSE(frame(1, 2, true));
  EXPECT_TRUE(frame(1, 3, true));
  EXPECT_TRUE(frame(1, 3, false));
  EXPECT_TRUE(frame(1.5f, 3, false));
  EXPECT_TRUE(frame(1.5f, 3, false, true));  // one value more than last frame
  EXPECT_FALSE(frame(1.5f, 3, false, true));
}

TEST(CheckDirtyTest, SameValueUnderAnotherTypeIsAChange) {
  Zuvo::CheckDirty dirty;
  dirty.BeginFrame();
  dirty.AddInt(0);
  dirty.EndFrame();
  dirty.BeginFrame();
  dirty.AddFloat(0);
  EXPECT_TRUE(dirty.EndFrame());
}

TEST(VarWatcherTest, TellsWhetherTheValueChangedSinceThePreviousCall) {
  Zuvo::VarWatcher<int> w;
  EXPECT_FALSE(w.Watch(0));  // same as the default value
  EXPECT_TRUE(w.Watch(4));
  EXPECT_FALSE(w.Watch(4));
  EXPECT_TRUE(w.Watch(1));
}

}  // namespace
