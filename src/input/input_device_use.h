#pragma once
// Which device the player is using: keyboard and mouse, a game pad, or a touch screen. The
// input manager tells keyboard and mouse from the pad; a finger moves the pointer as a mouse
// would, so this tracker adds the third: a finger touching the screen means touch, and touch
// lasts until a key goes down, the mouse itself moves or clicks, or the pad is used. The
// on-screen controls show only while the player is on touch.
#include <cstdint>

#include "engine/event.h"
#include "engine/math.h"

namespace Zuvo {

enum class InputDevice { MouseKeyboard = 0, Pad = 1, Touch = 2 };

class InputDeviceUse {
 public:
  using Token = engine::Event<InputDevice>::Token;

  // Once a frame, after the input manager's update (which gives `isMouseAndKeyboard`).
  // Listeners hear a change only.
  void Update(bool isMouseAndKeyboard);

  InputDevice Current() const { return _current; }
  bool IsTouch() const { return _current == InputDevice::Touch; }
  // Puts the tracker on a device (tests, and a game that starts on a touch screen).
  void Set(InputDevice device);

  Token AddChangeHandler(engine::Event<InputDevice>::Handler handler) { return _changed.Subscribe(std::move(handler)); }
  void RemoveChangeHandler(Token token) { _changed.Unsubscribe(token); }

 private:
  InputDevice _current = InputDevice::MouseKeyboard;
  engine::Vec2 _lastPointer{};
  engine::Event<InputDevice> _changed;
};

}  // namespace Zuvo
