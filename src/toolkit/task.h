#pragma once
// Per-frame work run by a TaskRunner: Run when started, Update once per frame until it reports
// finished, then Cleanup. Stopping a task early also calls Cleanup.
namespace Zuvo {

class ITask {
 public:
  virtual ~ITask() = default;
  virtual void Run() = 0;
  // True when the task has finished.
  virtual bool Update(float dt) = 0;
  virtual void Cleanup() = 0;
};

}  // namespace Zuvo
