#pragma once
// Something besides the keyboard, mouse and gamepad that presses actions, such as the on-screen
// pad and buttons. The input manager asks every registered source for every action it reads,
// whatever the device mode.
namespace Zuvo {

template <class T>
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // The action went down this frame.
  virtual bool GetKeyDown(T action) const = 0;
  // The action is held.
  virtual bool GetKey(T action) const = 0;
};

}  // namespace Zuvo
