#include "toolkit/event_dispatcher.h"

#include "base/static_state.h"

namespace Zuvo {

EventDispatcher& EventDispatcher::Global() {
  static EventDispatcher global;
  return global;
}

void EventDispatcher::Reset() {
  for (auto& [type, list] : _listenerListPerType) list->Clear();
}

}  // namespace Zuvo

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kEventDispatcherState{"EventDispatcher", base::StaticState::GAME,
                                                                   [] { Zuvo::EventDispatcher::Global().Reset(); }};
