#include "toolkit/event_dispatcher.h"

namespace Zuvo {

EventDispatcher& EventDispatcher::Global() {
  static EventDispatcher global;
  return global;
}

void EventDispatcher::Reset() {
  for (auto& [type, list] : _listenerListPerType) list->Clear();
}

}  // namespace Zuvo
