#pragma once
// The older, simpler observable flag: writing the value always calls the change handlers with
// the new value, whether or not it changed. The handlers are a multicast event, so a handler may
// subscribe or unsubscribe while the handlers run.
#include "engine/event.h"

namespace Property {

class BoolProperty {
 public:
  explicit BoolProperty(bool initialValue = false) : _value(initialValue) {}

  bool Value() const { return _value; }
  void SetValue(bool newValue) {
    _value = newValue;
    if (!onChange.Empty()) onChange.Invoke(newValue);
  }

  engine::Event<bool> onChange;

 private:
  bool _value;
};

}  // namespace Property
