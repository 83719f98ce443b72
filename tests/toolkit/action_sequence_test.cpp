#include "toolkit/action_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/time.h"
#include "scene_fixture.h"
#include "toolkit/action_helper.h"
#include "toolkit/actions.h"
#include "toolkit/node_sequence.h"

namespace {

using Zuvo::ActionSequence;
using Journal = std::vector<std::string>;

TEST(ActionSequenceTest, ReportsDoneOneUpdateAfterItsLastStep) {
  Journal j;
  ActionSequence seq;
  seq.Call([&] { j.push_back("call"); }).Wait(1.0f).Call([&] { j.push_back("after"); });
  seq.Play();
  EXPECT_EQ(j, (Journal{"call"}));
  EXPECT_FALSE(seq.Update(0.5f));  // the call is done; the wait starts
  EXPECT_FALSE(seq.Update(0.5f));  // 0.5 s into the wait
  EXPECT_EQ(j, (Journal{"call"}));
  EXPECT_FALSE(seq.Update(0.5f));  // the wait completes; the last call plays at once
  EXPECT_EQ(j, (Journal{"call", "after"}));
  EXPECT_FALSE(seq.Update(0.5f));  // the last call completes
  EXPECT_TRUE(seq.Update(0.5f));

  ActionSequence wait;
  wait.Wait(1.0f);
  wait.Play();
  EXPECT_FALSE(wait.Update(0.5f));
  EXPECT_FALSE(wait.Update(0.5f));  // the wait completes here
  EXPECT_TRUE(wait.Update(0.5f));
}

TEST(ActionSequenceTest, EmptySequenceIsDoneAtOnce) {
  ActionSequence seq;
  seq.Play();
  EXPECT_TRUE(seq.Update(0.1f));
}

TEST(ActionSequenceTest, WaitButtonWaitsForAClickAndThenLetsGoOfTheButton) {
  engine::Event<> onClick;
  ActionSequence seq;
  bool after = false;
  seq.WaitButton(onClick).Call([&] { after = true; });
  seq.Play();
  EXPECT_EQ(onClick.Count(), 1u);
  EXPECT_FALSE(seq.Update(0.1f));
  onClick.Invoke();
  EXPECT_EQ(onClick.Count(), 0u);
  EXPECT_FALSE(seq.Update(0.1f));
  EXPECT_TRUE(after);
  // Played again before any click: still a single subscription.
  Zuvo::ActionWaitButton wait(onClick);
  wait.Play();
  wait.Play();
  EXPECT_EQ(onClick.Count(), 1u);
}

TEST(ActionSequenceTest, AWaitingButtonStepDestroyedFirstUnsubscribes) {
  engine::Event<> onClick;
  {
    Zuvo::ActionWaitButton wait(onClick);
    wait.Play();
  }
  EXPECT_EQ(onClick.Count(), 0u);
  onClick.Invoke();  // nobody left to call
}

class ActionSceneTest : public SceneFixture {};

TEST_F(ActionSceneTest, ShowAndHideObjectsAndToleratesDestroyedOnes) {
  engine::Node* panel = Root("panel");
  engine::Node* gone = Root("gone");
  panel->SetActive(false);
  ActionSequence seq;
  seq.Show(panel).Hide(gone).Show(gone);
  gone->Destroy();
  EndFrame();
  seq.Play();
  while (!seq.Update(0.1f)) {
  }
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(ActionSceneTest, HelperRunsTheActionOnceAFrameWithTheScaledTime) {
  engine::Node* host = Root("host");
  Journal j;
  auto seq = std::make_unique<ActionSequence>();
  seq->Call([&] { j.push_back("start"); }).Wait(0.5f).Call([&] { j.push_back("end"); });
  engine::Time::BeginFrame(0.1f);
  Zuvo::ActionHelper::Run(host, std::move(seq));  // plays and takes its first step now
  EXPECT_EQ(j, (Journal{"start"}));
  ASSERT_NE(host->GetComponent<Zuvo::ActionRoutine>(), nullptr);
  engine::Time::SetTimeScale(0);  // paused: the wait does not advance
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_EQ(j, (Journal{"start"}));
  engine::Time::SetTimeScale(1);
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_EQ(j, (Journal{"start", "end"}));
  EXPECT_EQ(host->GetComponent<Zuvo::ActionRoutine>(), nullptr);  // gone once done
}

TEST_F(ActionSceneTest, HelperNeedsNoRoutineForAnActionDoneInItsFirstStep) {
  engine::Node* host = Root("host");
  int calls = 0;
  Zuvo::ActionCall call([&] { ++calls; });
  Zuvo::ActionHelper::Run(host, call);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(host->GetComponent<Zuvo::ActionRoutine>(), nullptr);
}

// A focus node that logs what happens to it.
struct LoggedNode : Zuvo::INode {
  std::string name;
  Journal* j;
  Zuvo::INode* parent = nullptr;
  LoggedNode(std::string n, Journal* journal) : name(std::move(n)), j(journal) {}
  void SetParent(Zuvo::INode* p) override { parent = p; }
  void AddChild(Zuvo::INode*) override {}
  void Enable() override { j->push_back(name + "+"); }
  void Disable() override { j->push_back(name + "-"); }
  void ChildFinished(Zuvo::INode*) override { j->push_back(name + ".finished"); }
  void Focus(bool) override {}
};

TEST(NodeSequenceTest, EnablesOneNodeAtATimeAndReportsTheEndToItsParent) {
  Journal j;
  LoggedNode owner("owner", &j), a("a", &j), b("b", &j);
  Zuvo::NodeSequence seq;
  seq.SetParent(&owner);
  seq.SetChildren({&a, &b});
  EXPECT_EQ(a.parent, nullptr);  // adding does not set the parent; enabling does
  seq.Enable();
  EXPECT_EQ(a.parent, &seq);
  EXPECT_EQ(b.parent, &seq);
  seq.ChildFinished(&a);
  seq.ChildFinished(&b);
  seq.Disable();
  EXPECT_EQ(j, (Journal{"a+", "b-", "a-", "b+", "owner.finished", "b-"}));
}

TEST(NodeSequenceTest, EmptySequenceAndFocusDoNothingHarmful) {
  Zuvo::NodeSequence seq;
  seq.Enable();
  seq.ChildFinished(nullptr);
  seq.Disable();
  engine::LogCapture log;
  seq.Focus(true);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
