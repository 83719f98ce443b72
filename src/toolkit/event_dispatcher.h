#pragma once
// The game-wide message bus: typed value records sent synchronously to the listeners of their
// exact type, in registration order. Game states subscribe when entered and unsubscribe when
// they exit; components subscribe while enabled.
//
//   Zuvo::EventDispatcher::Global().AddListener(this, &GameStateMap::OnPlayerWon);
//   Zuvo::EventDispatcher::Global().Send(PlayerWonEvent{});
//   Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateMap::OnPlayerWon);
//
// A send walks the live list by position, re-reading its length before every call (no
// snapshot): a listener added during a send of its type hears that same event, and removing
// an entry at or before the current position makes the entry after it miss this send. A
// listener that sends another event runs that inner send to completion first. Main thread only.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "toolkit/listener.h"

namespace Zuvo {

class EventDispatcher {
 public:
  // The one dispatcher the whole game uses, created on first use.
  static EventDispatcher& Global();

  template <class T>
  void AddListener(Listener<T> listener) {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "listeners take the event record by value");
    ListFor<T>().push_back(listener);
  }
  template <class R, class M, class T>
  void AddListener(R* receiver, void (M::*method)(T)) {
    AddListener<T>(Listener<T>(receiver, method));
  }

  // Removes the first registered entry equal to `listener`; nothing if there is none.
  template <class T>
  void RemoveListener(const Listener<T>& listener) {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "listeners take the event record by value");
    auto* list = FindList<T>();
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it)
      if (*it == listener) {
        list->erase(it);
        return;
      }
  }
  template <class R, class M, class T>
  void RemoveListener(R* receiver, void (M::*method)(T)) {
    RemoveListener<T>(Listener<T>(receiver, method));
  }

  template <class T>
  void Send(const T& e) {
    auto* list = FindList<T>();
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      // A copy, so that a listener removing itself (and with it its list entry) keeps running.
      const Listener<T> listener = (*list)[i];
      listener(e);
    }
  }

  // Registered entries for T (0 when T has no list yet).
  template <class T>
  size_t ListenerCount() const {
    auto it = _listenerListPerType.find(std::type_index(typeid(T)));
    return it == _listenerListPerType.end() ? 0 : static_cast<TypedList<T>&>(*it->second).listeners.size();
  }

  // Empties every list (tests). The lists themselves stay, as they always do, so a reset
  // during a send cannot pull a list from under the walk.
  void Reset();

 private:
  struct ListBase {
    virtual ~ListBase() = default;
    virtual void Clear() = 0;
  };
  template <class T>
  struct TypedList final : ListBase {
    std::vector<Listener<T>> listeners;
    void Clear() override { listeners.clear(); }
  };

  template <class T>
  std::vector<Listener<T>>* FindList() {
    auto it = _listenerListPerType.find(std::type_index(typeid(T)));
    return it == _listenerListPerType.end() ? nullptr : &static_cast<TypedList<T>&>(*it->second).listeners;
  }
  // A type's list is created on its first registration and never removed.
  template <class T>
  std::vector<Listener<T>>& ListFor() {
    auto& slot = _listenerListPerType[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<TypedList<T>>();
    return static_cast<TypedList<T>&>(*slot).listeners;
  }

  std::unordered_map<std::type_index, std::unique_ptr<ListBase>> _listenerListPerType;
};

}  // namespace Zuvo
