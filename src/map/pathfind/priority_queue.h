#pragma once
// A binary min-heap of values by integer priority: the item at index i has its children at
// 2i + 1 and 2i + 2 and a priority not greater than theirs. Equal priorities come out in the
// order the heap's moves leave them, not in the order they went in; the path finder's choice
// between equally good routes depends on exactly these moves, so they are kept as they are.
// The storage is kept by Clear(), so a warm queue allocates nothing.
#include <utility>
#include <vector>

namespace Pathfind {

template <class T>
class PriorityQueue {
 public:
  int Count() const { return static_cast<int>(_data.size()); }
  void Clear() { _data.clear(); }

  void Push(T value, int priority) {
    _data.push_back({std::move(value), priority});
    size_t i = _data.size() - 1;
    while (i > 0) {
      const size_t parent = (i - 1) / 2;
      if (_data[i].priority >= _data[parent].priority) break;
      std::swap(_data[i], _data[parent]);
      i = parent;
    }
  }

  // The value of lowest priority, taken out; a default value from an empty queue.
  T Pop() {
    if (_data.empty()) return T{};
    T value = std::move(_data.front().value);
    _data.front() = std::move(_data.back());
    _data.pop_back();
    if (_data.size() >= 2) SiftDownFromRoot();
    return value;
  }

 private:
  struct Item {
    T value;
    int priority = 0;
  };

  void SiftDownFromRoot() {
    const size_t count = _data.size();
    size_t p = 0;
    size_t c = 1;
    while (c < count) {
      if (c + 1 < count && _data[c + 1].priority < _data[c].priority) ++c;
      if (_data[p].priority <= _data[c].priority) break;
      std::swap(_data[p], _data[c]);
      p = c;
      c = 2 * p + 1;
    }
  }

  std::vector<Item> _data;
};

}  // namespace Pathfind
