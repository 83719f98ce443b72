#include "toolkit/timeline.h"

namespace Zuvo {

void Timeline::Run() {
  ++_runSerial;
  _nextEventIndex = 0;
  _time = 0;
}

bool Timeline::Update(float dt) {
  _time += dt;
  const unsigned run = _runSerial;
  while (_nextEventIndex < _events.size() && _times[_nextEventIndex] <= _time) {
    // The call may clear, refill, stop or restart this timeline: hold it, and move on first.
    const std::shared_ptr<ITimelineEvent> event = _events[_nextEventIndex];
    ++_nextEventIndex;
    event->Send();
    if (_runSerial != run) break;  // restarted: the new run fires from the next update
  }
  return IsFinished();
}

void Timeline::Cleanup() {
  _time = 0;
  _nextEventIndex = _events.size();
}

void Timeline::Clear() {
  _time = 0;
  _times.clear();
  _events.clear();
  _nextEventIndex = 0;
}

}  // namespace Zuvo
