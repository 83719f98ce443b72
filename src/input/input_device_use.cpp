#include "input/input_device_use.h"

#include "engine/input.h"

namespace Zuvo {

namespace {
bool FingerWentDown() {
  for (int i = 0; i < engine::Input::TouchCount(); ++i)
    if (engine::Input::GetTouch(i).began) return true;
  return false;
}
// The mouse itself (not a finger driving the pointer) moved or pressed, or a key went down.
bool MouseOrKeyboardUsed(engine::Vec2 lastPointer) {
  using engine::Input;
  if (Input::AnyKeyDown()) return true;
  if (Input::PointerIsFinger()) return false;
  if (Input::PointerPosition() != lastPointer) return true;
  for (int b = 0; b < 3; ++b)
    if (Input::GetPointerDown(b)) return true;
  return false;
}
}  // namespace

void InputDeviceUse::Update(bool isMouseAndKeyboard) {
  InputDevice next = _current;
  if (FingerWentDown() || (_current == InputDevice::Touch && engine::Input::TouchCount() > 0)) {
    next = InputDevice::Touch;
  } else if (!isMouseAndKeyboard) {
    next = InputDevice::Pad;
  } else if (_current != InputDevice::Touch || MouseOrKeyboardUsed(_lastPointer)) {
    next = InputDevice::MouseKeyboard;
  }
  _lastPointer = engine::Input::PointerPosition();
  Set(next);
}

void InputDeviceUse::Set(InputDevice device) {
  if (device == _current) return;
  _current = device;
  _changed.Invoke(device);
}

}  // namespace Zuvo
