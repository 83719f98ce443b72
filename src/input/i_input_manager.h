#pragma once
// What game code sees of the input manager: actions by name, the move and look sticks in
// four directions or analog, the pointer, and the current device (keyboard and mouse, or pad).
#include <cstdint>
#include <functional>

#include "engine/event.h"
#include "engine/math.h"
#include "input/direction.h"
#include "input/input_source.h"

namespace Zuvo {

template <class T>
class IInputManager {
 public:
  // Called with true when the player is on keyboard and mouse, false on a gamepad.
  using InputDeviceChangeHandler = std::function<void(bool isMouseAndKeyboard)>;
  using HandlerToken = typename engine::Event<bool>::Token;

  virtual ~IInputManager() = default;

  // Held this frame.
  virtual bool GetAction(T id) const = 0;
  // Went down this frame.
  virtual bool GetActionStart(T id) const = 0;
  // True on the press (with isFirstRepeat) and on each auto-repeat while held: after 0.3 s,
  // then every 0.11 s. Only a press that was asked about on its own frame repeats.
  virtual bool GetActionRepeated(T id, bool& isFirstRepeat) = 0;
  bool GetActionRepeated(T id) {
    bool first = false;
    return GetActionRepeated(id, first);
  }
  // No more repeats until the action is released and pressed again.
  virtual void StopRepetition(T id) = 0;
  // The first bound action, in binding order, that went down this frame; else false and 0.
  virtual bool AnyActionStart(T& id) const = 0;

  // Move stick (and d-pad) after the dead zone; y up, length at most 1.
  virtual engine::Vec2 GetMove() const = 0;
  virtual Direction4 GetMove4Direction() const = 0;
  // The move direction on the first frame of a stick movement and on its auto-repeats.
  virtual Direction4 GetMove4DirectionRepeated(bool& isFirstInput) = 0;
  Direction4 GetMove4DirectionRepeated() {
    bool first = false;
    return GetMove4DirectionRepeated(first);
  }
  // The pointer in keyboard-and-mouse mode, else the look stick after the dead zone.
  virtual engine::Vec2 GetLook() const = 0;
  virtual void StopMoveRepetition() = 0;

  // Pointer (mouse or first finger), window pixels with y down.
  virtual engine::Vec3 GetTouchPos() const = 0;
  virtual bool GetTouchDown() const = 0;
  virtual bool GetTouch(int id) const = 0;
  virtual bool GetTouchDown(int id) const = 0;
  // Pointer 0 went down; `pos` is the pointer then, else zero.
  virtual bool GetTouchDown(engine::Vec3& pos) const = 0;

  virtual void Init() = 0;
  // Once per frame, before anything reads actions; `dt` is the unscaled frame time.
  virtual void Update(float dt) = 0;
  // Forgets repeats and makes every held key, button and stick read as released until it is.
  virtual void ClearInputs() = 0;
  virtual void RegisterInputSource(IInputSource<T>* source) = 0;
  virtual void UnregisterInputSource(IInputSource<T>* source) = 0;

  virtual bool IsMouseAndKeyboardMode() const = 0;
  virtual HandlerToken AddInputDeviceChangeHandler(InputDeviceChangeHandler handler) = 0;
  virtual void RemoveInputDeviceChangeHandler(HandlerToken token) = 0;
  // Number of updates so far.
  virtual uint64_t GetFrame() const = 0;
};

}  // namespace Zuvo
