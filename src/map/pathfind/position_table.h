#pragma once
// A table from positions to small records that keeps its slots across searches: Clear() forgets
// every entry at once (by moving to a new generation) without freeing or touching the slots, so
// a search over a graph it has already met allocates nothing. The standard unordered map frees
// and allocates one node per entry, which is what this avoids.
#include <cstdint>
#include <vector>

#include "map/pathfind/position.h"

namespace Pathfind {

template <class Value>
class PositionTable {
 public:
  int Count() const { return _count; }

  void Clear() {
    _count = 0;
    if (++_generation == 0) {  // after four billion clears: start the stamps over
      for (Slot& s : _slots) s.generation = 0;
      _generation = 1;
    }
  }

  // The record of `key`, or nullptr when it has none.
  Value* Find(Position key) {
    if (_slots.empty()) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & Mask()) {
      Slot& s = _slots[i];
      if (s.generation != _generation) return nullptr;
      if (s.key == key) return &s.value;
    }
  }

  // Records `value` for `key`, replacing what it had.
  void Set(Position key, const Value& value) {
    if ((_count + 1) * 2 > static_cast<int>(_slots.size())) Grow();
    for (size_t i = Home(key);; i = (i + 1) & Mask()) {
      Slot& s = _slots[i];
      if (s.generation != _generation) {
        s = {key, value, _generation};
        ++_count;
        return;
      }
      if (s.key == key) {
        s.value = value;
        return;
      }
    }
  }

 private:
  struct Slot {
    Position key;
    Value value{};
    uint32_t generation = 0;  // the entry belongs to the table only in the current generation
  };

  size_t Mask() const { return _slots.size() - 1; }
  size_t Home(Position key) const {
    const size_t hash = PositionHash{}(key);
    return hash & Mask();
  }

  // Doubles the slots (a power of two, at most half full) and puts the current entries back.
  void Grow() {
    std::vector<Slot> old;
    old.swap(_slots);
    _slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const uint32_t live = _generation;
    _generation = 1;
    _count = 0;
    for (const Slot& s : old)
      if (s.generation == live) Set(s.key, s.value);
  }

  std::vector<Slot> _slots;
  uint32_t _generation = 1;
  int _count = 0;
};

}  // namespace Pathfind
