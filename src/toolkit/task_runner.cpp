#include "toolkit/task_runner.h"

namespace Zuvo {

TaskRunner::Entry* TaskRunner::Find(const ITask* task) {
  for (Entry& e : _runningTasks)
    if (e.task == task) return &e;
  return nullptr;
}

void TaskRunner::Run(ITask* task) {
  if (!task) return;
  if (Entry* existing = Find(task)) {
    existing->runSerial = ++_nextSerial;
  } else {
    _runningTasks.push_back({task, ++_nextSerial});
  }
  task->Run();
}

void TaskRunner::Update(float dt) {
  ++_walkDepth;
  // Entries keep their places until the walk is over (new ones are only appended, and they are
  // not visited: the walk starts from the end it had when it began).
  for (size_t i = _runningTasks.size(); i-- > 0;) {
    ITask* task = _runningTasks[i].task;
    if (!task) continue;
    const uint64_t serial = _runningTasks[i].runSerial;
    const bool finished = task->Update(dt);
    // The update may have killed or restarted its own task: only the run that reported
    // finished is cleaned up.
    Entry& entry = _runningTasks[i];
    if (finished && entry.task == task && entry.runSerial == serial) {
      entry.task = nullptr;
      task->Cleanup();
    }
  }
  --_walkDepth;
  if (_walkDepth == 0) RemoveFinishedEntries();
}

void TaskRunner::Kill(ITask* task) {
  Entry* entry = task ? Find(task) : nullptr;
  if (!entry) return;
  entry->task = nullptr;
  task->Cleanup();
  if (_walkDepth == 0) RemoveFinishedEntries();
}

void TaskRunner::KillAll() {
  for (Entry& e : _runningTasks) {
    ITask* task = e.task;
    if (!task) continue;
    e.task = nullptr;
    task->Cleanup();
  }
  if (_walkDepth == 0) RemoveFinishedEntries();
}

bool TaskRunner::IsRunning(const ITask* task) const {
  if (!task) return false;
  for (const Entry& e : _runningTasks)
    if (e.task == task) return true;
  return false;
}

size_t TaskRunner::Count() const {
  size_t n = 0;
  for (const Entry& e : _runningTasks)
    if (e.task) ++n;
  return n;
}

void TaskRunner::RemoveFinishedEntries() {
  std::erase_if(_runningTasks, [](const Entry& e) { return e.task == nullptr; });
}

}  // namespace Zuvo
