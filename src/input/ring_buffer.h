#pragma once
// A fixed-capacity circular buffer: pushing onto a full buffer drops the oldest item.
// Index 0 is the oldest item.
#include <cstddef>
#include <utility>
#include <vector>

namespace Zuvo {

template <class T>
class RingBuffer {
 public:
  explicit RingBuffer(int capacity)
      : _capacity(capacity > 0 ? capacity : 0), _content(static_cast<size_t>(_capacity)) {}
  // Uses `storage` when it holds at least `capacity` items, else copies it into storage of that
  // size. Starts empty either way.
  RingBuffer(std::vector<T> storage, int capacity)
      : _capacity(capacity > 0 ? capacity : 0), _content(std::move(storage)) {
    if (_content.size() < static_cast<size_t>(_capacity)) _content.resize(static_cast<size_t>(_capacity));
  }

  void Push(T item) {
    if (_capacity == 0) return;  // nowhere to keep it
    if (_size == _capacity)
      _iFirst = (_iFirst + 1) % _capacity;
    else
      ++_size;
    _iLast = (_iLast + 1) % _capacity;
    _content[static_cast<size_t>(_iLast)] = std::move(item);
  }

  // Removes and returns the oldest item. Callers test IsEmpty first; an empty buffer gives T()
  // and stays as it is.
  T Pop() {
    if (IsEmpty()) return T();
    T item = std::move(_content[static_cast<size_t>(_iFirst)]);
    _iFirst = (_iFirst + 1) % _capacity;
    --_size;
    return item;
  }
  // Removes and returns the newest item (T() when empty, as Pop).
  T PopFront() {
    if (IsEmpty()) return T();
    T item = std::move(_content[static_cast<size_t>(_iLast)]);
    _iLast = (_iLast - 1 + _capacity) % _capacity;
    --_size;
    return item;
  }

  // The item `virtualIndex` places after the oldest, wrapping around the capacity.
  T& operator[](int virtualIndex) { return _content[Slot(virtualIndex)]; }
  const T& operator[](int virtualIndex) const { return _content[Slot(virtualIndex)]; }
  const T& First() const { return (*this)[0]; }
  const T& Last() const { return _content[static_cast<size_t>(_iLast < 0 ? 0 : _iLast)]; }

  int Size() const { return _size; }
  int Capacity() const { return _capacity; }
  bool IsEmpty() const { return _size <= 0; }
  void Clear() {
    _size = 0;
    _iFirst = 0;
    _iLast = -1;
    for (T& item : _content) item = T();
  }

 private:
  size_t Slot(int virtualIndex) const {
    if (_capacity == 0) return 0;
    const int slot = ((_iFirst + virtualIndex) % _capacity + _capacity) % _capacity;
    return static_cast<size_t>(slot);
  }

  int _capacity;
  int _size = 0;
  int _iFirst = 0;
  int _iLast = -1;
  std::vector<T> _content;
};

}  // namespace Zuvo
