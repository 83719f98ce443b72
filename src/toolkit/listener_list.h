#pragma once
// The listeners of an observable value: an ordered list of (receiver, member function) pairs
// that take a copy of the value's record. The list is held by a shared pointer, so every copy
// of a record shares one list.
#include <memory>
#include <vector>

#include "toolkit/listener.h"

namespace Property {

template <class T>
class ListenerList {
 public:
  void Alloc() { _listeners = std::make_shared<std::vector<Zuvo::Listener<T>>>(); }

  void AddListener(const Zuvo::Listener<T>& callback) {
    if (!_listeners) Alloc();
    _listeners->push_back(callback);
  }
  // Removes the first equal entry; nothing if there is none.
  void RemoveListener(const Zuvo::Listener<T>& callback) {
    if (!_listeners) return;
    for (auto it = _listeners->begin(); it != _listeners->end(); ++it)
      if (*it == callback) {
        _listeners->erase(it);
        return;
      }
  }
  // Calls the listeners in registration order. Listeners are not meant to change this list
  // while they are notified; if one does anyway, the walk stays in bounds and the running
  // listener is a copy, so nothing is read after it was freed.
  void NotifyListeners(const T& property) const {
    if (!_listeners) return;
    const auto keepAlive = _listeners;
    for (size_t i = 0; i < keepAlive->size(); ++i) {
      const Zuvo::Listener<T> listener = (*keepAlive)[i];
      listener(property);
    }
  }
  size_t Count() const { return _listeners ? _listeners->size() : 0; }

 private:
  std::shared_ptr<std::vector<Zuvo::Listener<T>>> _listeners;
};

}  // namespace Property
