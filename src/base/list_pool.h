#pragma once
// Pools of spare containers per element type: Use() hands out an empty one (a spare if there is
// one), Dispose() clears it and takes it back. Short-lived lists of the hot paths come from here,
// so they allocate nothing once the pool is warm. Main thread only.
#include <deque>
#include <memory>
#include <queue>
#include <vector>

#include "base/static_state.h"

namespace Zuvo {

template <class T>
class ListPool {
 public:
  static std::vector<T>* Use() {
    auto& items = Items();
    if (!items.empty()) {
      std::vector<T>* list = items.back().release();
      items.pop_back();
      return list;
    }
    return new std::vector<T>();
  }
  static void Dispose(std::vector<T>* list) {
    if (!list) return;
    list->clear();
    Items().emplace_back(list);
  }
  static size_t SpareCount() { return Items().size(); }
  static void Reset() { Items().clear(); }

 private:
  static std::vector<std::unique_ptr<std::vector<T>>>& Items() {
    static std::vector<std::unique_ptr<std::vector<T>>> items;
    static const base::StaticState::Registration spares{"ListPool", base::StaticState::POOLS, &Reset};
    return items;
  }
};

template <class T>
class QueuePool {
 public:
  static std::deque<T>* Use() {
    auto& items = Items();
    if (!items.empty()) {
      std::deque<T>* q = items.back().release();
      items.pop_back();
      return q;
    }
    return new std::deque<T>();
  }
  static void Dispose(std::deque<T>* q) {
    if (!q) return;
    q->clear();
    Items().emplace_back(q);
  }
  static void Reset() { Items().clear(); }

 private:
  static std::vector<std::unique_ptr<std::deque<T>>>& Items() {
    static std::vector<std::unique_ptr<std::deque<T>>> items;
    static const base::StaticState::Registration spares{"QueuePool", base::StaticState::POOLS, &Reset};
    return items;
  }
};

// Gives a container back to the pool of its element type, the type inferred from the argument.
template <class T>
void Dispose(std::vector<T>* list) {
  ListPool<T>::Dispose(list);
}
template <class T>
void Dispose(std::deque<T>* q) {
  QueuePool<T>::Dispose(q);
}

// Borrows a pooled list for one scope and gives it back at the end of it.
template <class T>
class PooledList {
 public:
  PooledList() : _list(ListPool<T>::Use()) {}
  ~PooledList() { ListPool<T>::Dispose(_list); }
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;
  std::vector<T>& operator*() { return *_list; }
  std::vector<T>* operator->() { return _list; }
  std::vector<T>& Get() { return *_list; }

 private:
  std::vector<T>* _list;
};

}  // namespace Zuvo
