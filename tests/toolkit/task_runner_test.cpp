#include "toolkit/task_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Zuvo::TaskRunner;

// A task that logs its calls and runs a scripted reaction in its update.
struct ScriptedTask : Zuvo::ITask {
  std::string name;
  std::vector<std::string>* journal;
  int updatesToFinish = 1;  // finishes on this many-th update of a run
  std::function<void()> onUpdate;
  int updates = 0;

  ScriptedTask(std::string n, std::vector<std::string>* j, int finishAfter = 1)
      : name(std::move(n)), journal(j), updatesToFinish(finishAfter) {}
  void Run() override {
    updates = 0;
    journal->push_back(name + ".Run");
  }
  bool Update(float) override {
    ++updates;
    journal->push_back(name + ".Update");
    const bool finished = updates >= updatesToFinish;
    if (onUpdate) onUpdate();
    return finished;
  }
  void Cleanup() override { journal->push_back(name + ".Cleanup"); }
};

using Journal = std::vector<std::string>;

TEST(TaskRunnerTest, RunsNewestFirstAndCleansUpATaskInTheUpdateItFinishes) {
  Journal j;
  TaskRunner runner;
  ScriptedTask quick("quick", &j, 1), slow("slow", &j, 2);
  runner.Run(&slow);
  runner.Run(&quick);
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"slow.Run", "quick.Run", "quick.Update", "quick.Cleanup", "slow.Update"}));
  EXPECT_FALSE(runner.IsRunning(&quick));
  j.clear();
  runner.Update(0.1f);
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"slow.Update", "slow.Cleanup"}));
  EXPECT_EQ(runner.Count(), 0u);
}

TEST(TaskRunnerTest, KillCleansUpOnceAndIgnoresTasksThatAreNotListed) {
  Journal j;
  TaskRunner runner;
  ScriptedTask t("t", &j, 5);
  runner.Kill(&t);
  runner.Run(&t);
  runner.Kill(&t);
  runner.Kill(&t);
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"t.Run", "t.Cleanup"}));
}

TEST(TaskRunnerTest, RunningAListedTaskRestartsTheOneEntry) {
  Journal j;
  TaskRunner runner;
  ScriptedTask t("t", &j, 2);
  runner.Run(&t);
  runner.Update(0.1f);
  runner.Run(&t);  // restart: one entry, run again from its first update
  EXPECT_EQ(runner.Count(), 1u);
  runner.Update(0.1f);
  EXPECT_TRUE(runner.IsRunning(&t));
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"t.Run", "t.Update", "t.Run", "t.Update", "t.Update", "t.Cleanup"}));
}

// Kills, restarts and starts during the walk, from every position relative to the running task.
TEST(TaskRunnerTest, TasksKillingAndStartingOthersDuringTheWalk) {
  Journal j;
  TaskRunner runner;
  ScriptedTask older("older", &j, 9), killer("killer", &j, 9), newer("newer", &j, 9), fresh("fresh", &j, 1);
  runner.Run(&older);
  runner.Run(&killer);
  runner.Run(&newer);
  j.clear();
  // The walk goes newest first: newer (already visited) and older (not yet) are both killed,
  // then a fresh task starts; it waits for the next update.
  killer.onUpdate = [&] {
    runner.Kill(&newer);
    runner.Kill(&older);
    runner.Run(&fresh);
  };
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"newer.Update", "killer.Update", "newer.Cleanup", "older.Cleanup", "fresh.Run"}));
  killer.onUpdate = nullptr;
  j.clear();
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"fresh.Update", "fresh.Cleanup", "killer.Update"}));
  EXPECT_EQ(runner.Count(), 1u);
}

TEST(TaskRunnerTest, TaskKillingItselfOrRestartingItselfInItsUpdate) {
  Journal j;
  TaskRunner runner;
  ScriptedTask suicidal("suicidal", &j, 1), phoenix("phoenix", &j, 1);
  suicidal.onUpdate = [&] { runner.Kill(&suicidal); };  // reports finished too: one Cleanup only
  int restarts = 0;
  phoenix.onUpdate = [&] {
    if (restarts++ == 0) runner.Run(&phoenix);  // restarted while reporting finished: keeps running
  };
  runner.Run(&suicidal);
  runner.Run(&phoenix);
  runner.Update(0.1f);
  EXPECT_TRUE(runner.IsRunning(&phoenix));
  EXPECT_FALSE(runner.IsRunning(&suicidal));
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"suicidal.Run", "phoenix.Run", "phoenix.Update", "phoenix.Run", "suicidal.Update",
                        "suicidal.Cleanup", "phoenix.Update", "phoenix.Cleanup"}));
  EXPECT_EQ(runner.Count(), 0u);
}

TEST(TaskRunnerTest, KilledAndRunAgainDuringTheWalkIsListedOnce) {
  Journal j;
  TaskRunner runner;
  ScriptedTask t("t", &j, 9), other("other", &j, 9);
  runner.Run(&t);
  runner.Run(&other);
  other.onUpdate = [&] {
    runner.Kill(&t);
    runner.Run(&t);
  };
  runner.Update(0.1f);
  EXPECT_EQ(runner.Count(), 2u);
  other.onUpdate = nullptr;
  j.clear();
  runner.Update(0.1f);
  EXPECT_EQ(j, (Journal{"t.Update", "other.Update"}));
}

}  // namespace
