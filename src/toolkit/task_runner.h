#pragma once
// Runs tasks once per frame, newest first. The runner does not own its tasks: whoever starts a
// task keeps it alive and kills it before destroying it.
//
//   game.taskRunner.Run(&_teleportTimeline);   // Run() now, Update from the next runner update
//   game.taskRunner.Kill(&_teleportTimeline);  // Cleanup() and forget it
//
// Tasks may start, restart and kill tasks (themselves included) while the runner updates them:
// a killed entry is only marked during the walk and the marked entries leave the list after
// it. Starting a task that is already listed restarts that one entry (its Run again) instead of
// listing it twice. A task started during an update gets its first update in the next one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/task.h"

namespace Zuvo {

class TaskRunner {
 public:
  void Run(ITask* task);
  void Update(float dt);
  // Cleans up and forgets the task if it is listed; nothing otherwise.
  void Kill(ITask* task);
  // Cleans up and forgets every task (shutdown, tests).
  void KillAll();

  bool IsRunning(const ITask* task) const;
  size_t Count() const;

 private:
  struct Entry {
    ITask* task;         // null once the entry was killed or finished during a walk
    uint64_t runSerial;  // changes when the task is restarted
  };
  Entry* Find(const ITask* task);
  void RemoveFinishedEntries();

  std::vector<Entry> _runningTasks;
  uint64_t _nextSerial = 0;
  int _walkDepth = 0;
};

}  // namespace Zuvo
