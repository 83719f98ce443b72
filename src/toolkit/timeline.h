#pragma once
// A short scripted sequence: calls bound to times in seconds, fired as the timeline's clock
// passes their times. A timeline is a task; the root's task runner advances it once per frame.
//
//   _goldLossPause.Clear();
//   _goldLossPause.Call(0.0f, [this](bool frozen) { FreezeAction(frozen); }, true);
//   _goldLossPause.Call(0.6f, [this](bool frozen) { FreezeAction(frozen); }, false);
//   Game::Get()->taskRunner.Run(&_goldLossPause);
//
// Calls fire in the order they were added (add them in ascending time order), several in one
// update if their times have passed, and the first update after Run fires the calls at time 0.
// A timeline keeps its calls: every Run plays all of them again from time 0.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/task.h"
#include "toolkit/timeline_call.h"

namespace Zuvo {

class Timeline final : public ITask {
 public:
  // Appends a call of `action` with the given arguments (at most three, captured now). Adding
  // never fires anything: the timeline stays idle until Run.
  template <class F, class... Args>
  void Call(float time, F&& action, Args&&... args) {
    using Event = TimelineCall<Captured<Args>...>;
    _times.push_back(time);
    _events.push_back(std::make_shared<Event>(std::forward<F>(action), std::forward<Args>(args)...));
    _nextEventIndex = _events.size();
  }

  void Run() override;
  bool Update(float dt) override;
  // Drops the remaining calls of this run; they stay for the next Run.
  void Cleanup() override;
  void Clear();

  bool IsFinished() const { return _nextEventIndex >= _events.size(); }
  size_t CallCount() const { return _events.size(); }
  float Time() const { return _time; }

 private:
  // Arguments are kept by value; text is kept as a string, never as a pointer to someone's buffer.
  template <class A>
  using Captured =
      std::conditional_t<std::is_convertible_v<A, const char*> && !std::is_same_v<std::decay_t<A>, std::nullptr_t>,
                         std::string, std::decay_t<A>>;

  float _time = 0;
  std::vector<float> _times;
  // Shared, so that a call which clears or refills this timeline while it fires cannot free
  // itself.
  std::vector<std::shared_ptr<ITimelineEvent>> _events;
  size_t _nextEventIndex = 0;
  unsigned _runSerial = 0;  // changes with every Run, so a call that restarts the timeline ends
                            // the firing of the old run
};

}  // namespace Zuvo
