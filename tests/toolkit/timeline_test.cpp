#include "toolkit/timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/task_runner.h"

namespace {

using Zuvo::Timeline;
using Journal = std::vector<std::string>;

TEST(TimelineTest, CallsFireAsTheClockPassesTheirTimes) {
  Journal j;
  Timeline t;
  t.Call(0.0f, [&] { j.push_back("freeze"); });
  t.Call(0.6f, [&] { j.push_back("thaw"); });
  EXPECT_TRUE(t.IsFinished());  // never run: nothing pending
  t.Run();
  EXPECT_TRUE(j.empty());  // time-0 calls wait for the first update
  EXPECT_FALSE(t.Update(0.5f));
  EXPECT_EQ(j, (Journal{"freeze"}));
  EXPECT_TRUE(t.Update(0.5f));
  EXPECT_EQ(j, (Journal{"freeze", "thaw"}));
}

TEST(TimelineTest, CallsFireInTheOrderTheyWereAddedNotByTime) {
  Journal j;
  Timeline t;
  t.Call(1.0f, [&] { j.push_back("1.0"); });
  t.Call(0.5f, [&] { j.push_back("0.5"); });
  t.Run();
  t.Update(0.7f);
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(t.Update(0.3f));
  EXPECT_EQ(j, (Journal{"1.0", "0.5"}));
}

TEST(TimelineTest, CapturedArgumentsArePassedInOrder) {
  Journal j;
  Timeline t;
  t.Call(
      0, [&](bool b) { j.push_back(b ? "true" : "false"); }, true);
  t.Call(
      0, [&](bool a, bool b) { j.push_back(std::to_string(a) + std::to_string(b)); }, false, true);
  std::string shopState = "enter_shop";
  t.Call(
      0, [&](const std::string& s) { j.push_back(s); }, shopState);
  shopState = "changed after adding";
  char buffer[] = "camera";
  t.Call(
      0, [&](std::string s) { j.push_back(s); }, buffer);  // text is kept as a string
  buffer[0] = 'X';
  t.Call(
      0, [&](float x, float y, float z) { j.push_back(std::to_string(int(x + y + z))); }, 1.0f, 2.0f, 3.0f);
  t.Call(
      0, [&](int n) { j.push_back(std::to_string(n)); }, 42);
  t.Run();
  t.Update(0);
  EXPECT_EQ(j, (Journal{"true", "01", "enter_shop", "camera", "6", "42"}));
}

TEST(TimelineTest, CleanupDropsTheRestOfTheRunAndRunPlaysEverythingAgain) {
  Journal j;
  Timeline t;
  t.Call(0, [&] { j.push_back("a"); });
  t.Call(1, [&] { j.push_back("b"); });
  t.Run();
  t.Update(0.1f);
  t.Cleanup();
  EXPECT_TRUE(t.IsFinished());
  EXPECT_TRUE(t.Update(5));
  EXPECT_EQ(j, (Journal{"a"}));
  t.Run();
  t.Update(0.5f);
  t.Update(0.5f);
  EXPECT_EQ(j, (Journal{"a", "a", "b"}));
  t.Clear();
  EXPECT_EQ(t.CallCount(), 0u);
  EXPECT_TRUE(t.IsFinished());
}

TEST(TimelineTest, RunsInATaskRunnerAndCanBeReused) {
  Journal j;
  Zuvo::TaskRunner runner;
  Timeline teleport;
  for (float time : {0.0f, 0.5f, 1.0f, 1.5f}) teleport.Call(time, [&, time] { j.push_back(std::to_string(time)); });
  for (int play = 0; play < 2; ++play) {
    runner.Run(&teleport);
    int frames = 0;
    while (runner.IsRunning(&teleport) && frames < 100) {
      runner.Update(0.25f);
      ++frames;
    }
    EXPECT_EQ(frames, 6) << "play " << play;  // the 1.5 s call fires on the sixth 0.25 s frame
  }
  EXPECT_EQ(j.size(), 8u);
  EXPECT_EQ(runner.Count(), 0u);
}

TEST(TimelineTest, ACallMayClearRefillStopOrRestartItsOwnTimeline) {
  Journal j;
  Zuvo::TaskRunner runner;
  Timeline t;
  // Clearing and refilling from inside a call: the running call stays alive, the old calls go.
  t.Call(0, [&] {
    j.push_back("refill");
    t.Clear();
    t.Call(0, [&] { j.push_back("new"); });
  });
  t.Call(0, [&] { j.push_back("old"); });
  runner.Run(&t);
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"refill"}));
  EXPECT_FALSE(runner.IsRunning(&t));

  // Restarting from inside a call: the new run fires from the next update, not in a loop.
  j.clear();
  Timeline loop;
  int restarts = 0;
  loop.Call(0, [&] {
    j.push_back("tick");
    if (restarts++ < 2) runner.Run(&loop);
  });
  loop.Call(10, [&] { j.push_back("late"); });
  runner.Run(&loop);
  for (int i = 0; i < 3; ++i) runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"tick", "tick", "tick"}));
  EXPECT_TRUE(runner.IsRunning(&loop));
  runner.Kill(&loop);  // stopping from outside drops the rest
  EXPECT_TRUE(loop.IsFinished());
}

}  // namespace
