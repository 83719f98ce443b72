#pragma once
// Remembers a value between calls and tells whether it changed since the previous one.
namespace Zuvo {

template <class T>
class VarWatcher {
 public:
  // True when `currentValue` differs from the value of the previous call (or from T{} on the
  // first call); remembers `currentValue` either way.
  bool Watch(const T& currentValue) {
    const bool changed = !(currentValue == _previousValue);
    _previousValue = currentValue;
    return changed;
  }

 private:
  T _previousValue{};
};

}  // namespace Zuvo
