#pragma once
// Named actions over the engine's input devices. Each action is bound to keyboard keys, an
// optional mouse button and one gamepad button; only the device the player touched last is
// read (keyboard and mouse, or gamepad), and on-screen controls add their presses whatever the
// device. Update runs once per frame before anything reads actions, so a button pressed on
// either device switches the mode in time to be seen on the frame it goes down.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/input.h"
#include "input/geo.h"
#include "input/i_input_manager.h"
#include "input/key_info.h"
#include "input/maintained_inputs.h"

namespace Zuvo {

template <class T>
class InputManager : public IInputManager<T> {
 public:
  using typename IInputManager<T>::InputDeviceChangeHandler;
  using typename IInputManager<T>::HandlerToken;
  using IInputManager<T>::GetActionRepeated;
  using IInputManager<T>::GetMove4DirectionRepeated;

  // Squared length under which a stick reads as centred (a length of 0.1).
  static constexpr float STICK_DEAD_ZONE_SQR = 0.01f;
  // A trigger is pressed above this value and released again below TRIGGER_RELEASE.
  static constexpr float TRIGGER_PRESS = 0.1f;
  static constexpr float TRIGGER_RELEASE = 0.01f;

  InputManager() : _lastMousePosition(engine::Input::PointerPosition()) {}

  // Binding ---------------------------------------------------------------------------------
  // A new binding for the action (an earlier one is replaced, keeping its place in the order).
  void AddKey(T id, engine::KeyCode keyboardDefault, PadKeyCode padDefault) {
    SetBinding(id, KeyInfo(keyboardDefault, MouseButton::None, padDefault));
  }
  void AddKey(T id, MouseButton mouseButton, PadKeyCode padDefault) {
    SetBinding(id, KeyInfo(engine::Keys::None, mouseButton, padDefault));
  }
  // One more key for the action, or a binding with this key alone.
  void AddKey(T id, engine::KeyCode keyboardKey) {
    if (KeyInfo* info = FindBinding(id)) {
      info->keyboardKeyList.push_back(keyboardKey);
      return;
    }
    m_keyMap.emplace_back(id, KeyInfo(keyboardKey, MouseButton::None, PadKeyCode::None));
  }
  const KeyInfo* GetBinding(T id) const {
    for (const auto& [action, info] : m_keyMap)
      if (action == id) return &info;
    return nullptr;
  }
  const std::vector<std::pair<T, KeyInfo>>& Bindings() const { return m_keyMap; }

  void SetMoveAxis(std::string horizontal, std::string vertical) {
    moveAxisIDs = {std::move(horizontal), std::move(vertical)};
  }
  void SetLookAxis(std::string horizontal, std::string vertical) {
    lookAxisIDs = {std::move(horizontal), std::move(vertical)};
  }
  // The trigger went past its press threshold in the last update.
  bool GetLeftTriggerPressed() const { return _leftTriggerJustPressed; }
  bool GetRightTriggerPressed() const { return _rightTriggerJustPressed; }

  // Actions ---------------------------------------------------------------------------------
  bool GetAction(T id) const override { return ReadAction(id, false); }
  bool GetActionStart(T id) const override { return ReadAction(id, true); }

  bool GetActionRepeated(T id, bool& isFirstRepeat) override {
    if (!GetAction(id)) {
      isFirstRepeat = false;
      return false;
    }
    // A press starts a fresh cycle, also when the action still read as held at this frame's
    // update: fast taps arrive on frames in a row, and each one is a press of its own.
    if (GetActionStart(id) && !maintainedInputs.AddedThisFrame(id)) {
      maintainedInputs.Remove(id);
      maintainedInputs.Add(id);
    }
    return maintainedInputs.IsRepeated(id, isFirstRepeat);
  }
  void StopRepetition(T id) override { maintainedInputs.Remove(id); }

  bool AnyActionStart(T& id) const override {
    for (const auto& [action, info] : m_keyMap)
      if (GetActionStart(action)) {
        id = action;
        return true;
      }
    id = static_cast<T>(0);
    return false;
  }

  // Sticks ----------------------------------------------------------------------------------
  engine::Vec2 GetMove() const override { return ReadStick(moveAxisIDs); }
  Direction4 GetMove4Direction() const override { return Geo::AnalogTo4Direction(GetMove()); }

  Direction4 GetMove4DirectionRepeated(bool& isFirstInput) override {
    isFirstInput = false;
    if (!_moving) return Direction4::None;
    if (_justMoved) {
      // A new stick movement starts a fresh cycle, even after StopMoveRepetition left the
      // timer part-way; every ask in this first frame sees it as the first input.
      if (!_scanMoveRepetition || _moveRepeatStartFrame != _frame) {
        _scanMoveRepetition = true;
        _firstMoveRepetition = true;
        _moveTimeCounter = 0;
        _moveRepeatDue = true;
        _moveRepeatStartFrame = _frame;
      }
    } else if (!_scanMoveRepetition) {
      return Direction4::None;
    }
    if (!_moveRepeatDue) return Direction4::None;
    isFirstInput = _moveRepeatStartFrame == _frame;
    return GetMove4Direction();
  }
  engine::Vec2 GetLook() const override {
    if (_isMouseAndKeyboard) return engine::Input::PointerPosition();
    return ReadStick(lookAxisIDs);
  }
  void StopMoveRepetition() override { _scanMoveRepetition = false; }

  // Pointer ---------------------------------------------------------------------------------
  engine::Vec3 GetTouchPos() const override { return engine::Vec3(engine::Input::PointerPosition()); }
  bool GetTouchDown() const override { return engine::Input::GetPointerDown(0); }
  bool GetTouch(int id) const override { return engine::Input::GetPointer(id); }
  bool GetTouchDown(int id) const override { return engine::Input::GetPointerDown(id); }
  bool GetTouchDown(engine::Vec3& pos) const override {
    const bool down = GetTouchDown();
    pos = down ? GetTouchPos() : engine::Vec3();
    return down;
  }

  // Frame -----------------------------------------------------------------------------------
  void Init() override {}

  void Update(float dt) override {
    ++_frame;

    _moving = GetMove().SqrLength() > 0;
    // A d-pad press is a new movement even while the move already read as held: fast taps
    // arrive on frames in a row.
    _justMoved = _moving && (!_movedLastFrame || DpadWentDown());
    _movedLastFrame = _moving;

    maintainedInputs.Update(dt, *this);
    UpdateMoveRepetition(dt);
    UpdateDeviceMode();
    _lastMousePosition = engine::Vec3(engine::Input::PointerPosition());
    UpdateTrigger(engine::Input::GetAxisRaw("LT"), _leftTriggerPressed, _leftTriggerJustPressed);
    UpdateTrigger(engine::Input::GetAxisRaw("RT"), _rightTriggerPressed, _rightTriggerJustPressed);
    engine::Input::SetCursorVisible(_isMouseAndKeyboard);
  }

  void ClearInputs() override {
    maintainedInputs.Clear();
    _moveTimeCounter = 0;
    _scanMoveRepetition = false;
    _firstMoveRepetition = false;
    _moveRepeatDue = false;
    engine::Input::ResetInputAxes();
  }

  void RegisterInputSource(IInputSource<T>* source) override {
    if (source) _inputSources.push_back(source);
  }
  void UnregisterInputSource(IInputSource<T>* source) override {
    auto it = std::find(_inputSources.begin(), _inputSources.end(), source);
    if (it != _inputSources.end()) _inputSources.erase(it);
  }

  bool IsMouseAndKeyboardMode() const override { return _isMouseAndKeyboard; }
  HandlerToken AddInputDeviceChangeHandler(InputDeviceChangeHandler handler) override {
    return onInputDeviceChange.Subscribe(std::move(handler));
  }
  void RemoveInputDeviceChangeHandler(HandlerToken token) override { onInputDeviceChange.Unsubscribe(token); }
  uint64_t GetFrame() const override { return _frame; }

 private:
  KeyInfo* FindBinding(T id) {
    for (auto& [action, info] : m_keyMap)
      if (action == id) return &info;
    return nullptr;
  }
  void SetBinding(T id, KeyInfo info) {
    if (KeyInfo* existing = FindBinding(id)) {
      *existing = std::move(info);
      return;
    }
    m_keyMap.emplace_back(id, std::move(info));
  }

  static bool DpadWentDown() {
    using namespace engine::PadButtons;
    for (int b : {DpadUp, DpadDown, DpadLeft, DpadRight})
      if (engine::Input::GetPadButtonDown(b)) return true;
    return false;
  }
  static bool KeyTest(engine::KeyCode key, bool down) {
    return down ? engine::Input::GetKeyDown(key) : engine::Input::GetKey(key);
  }
  static bool KeyboardMouseTest(const KeyInfo& info, bool down) {
    for (engine::KeyCode key : info.keyboardKeyList)
      if (key != engine::Keys::None && KeyTest(key, down)) return true;
    const int pointer = GetPointerButton(info.mouseButton);
    if (pointer == NO_POINTER_BUTTON) return false;
    return down ? engine::Input::GetPointerDown(pointer) : engine::Input::GetPointer(pointer);
  }
  static bool PadTest(const KeyInfo& info, bool down) {
    if (info.padKey == NO_PAD_BUTTON) return false;
    return down ? engine::Input::GetPadButtonDown(info.padKey) : engine::Input::GetPadButton(info.padKey);
  }

  bool ReadAction(T id, bool down) const {
    if (const KeyInfo* info = GetBinding(id)) {
      if (_isMouseAndKeyboard ? KeyboardMouseTest(*info, down) : PadTest(*info, down)) return true;
    }
    // By index: a source may register or unregister another while it answers.
    for (size_t i = 0; i < _inputSources.size(); ++i) {
      const IInputSource<T>* source = _inputSources[i];
      if (down ? source->GetKeyDown(id) : source->GetKey(id)) return true;
    }
    return false;
  }

  static engine::Vec2 ReadStick(const std::array<std::string, 2>& axes) {
    const engine::Vec2 value(engine::Input::GetAxis(axes[0]), engine::Input::GetAxis(axes[1]));
    const float sqr = value.SqrLength();
    if (sqr < STICK_DEAD_ZONE_SQR) return {0, 0};
    if (sqr > 1) return value / std::sqrt(sqr);
    return value;
  }

  void UpdateMoveRepetition(float dt) {
    _moveRepeatDue = false;
    if (!_scanMoveRepetition) return;
    if (_moving) {
      _moveTimeCounter += dt;
      if (RepeatPeriodReached(_moveTimeCounter, _firstMoveRepetition)) {
        _firstMoveRepetition = false;
        _moveTimeCounter = 0;
        _moveRepeatDue = true;
      }
    } else {
      _moveTimeCounter = 0;
      _scanMoveRepetition = false;
      _firstMoveRepetition = false;
    }
  }

  void UpdateDeviceMode() {
    if (_isMouseAndKeyboard) {
      if (GetMove().SqrLength() > 0 || ReadStick(lookAxisIDs).SqrLength() > 0) SetMouseAndKeyboardMode(false);
      for (const auto& [action, info] : m_keyMap)
        if (PadTest(info, false)) {
          SetMouseAndKeyboardMode(false);
          break;
        }
    } else {
      SetMouseAndKeyboardMode(AnyKeyboardMouseAction());
    }
  }

  bool AnyKeyboardMouseAction() const {
    if (engine::Vec3(engine::Input::PointerPosition()) != _lastMousePosition) return true;
    if (engine::Input::GetPointer(0) || engine::Input::GetPointer(1)) return true;
    for (const auto& [action, info] : m_keyMap)
      for (engine::KeyCode key : info.keyboardKeyList)
        if (key != engine::Keys::None && engine::Input::GetKeyDown(key)) return true;
    return false;
  }

  // Handlers hear every setting, also when the mode stays the same.
  void SetMouseAndKeyboardMode(bool isMouseAndKeyboard) {
    _isMouseAndKeyboard = isMouseAndKeyboard;
    onInputDeviceChange.Invoke(isMouseAndKeyboard);
  }

  static void UpdateTrigger(float value, bool& pressed, bool& justPressed) {
    justPressed = false;
    if (pressed && value < TRIGGER_RELEASE) {
      pressed = false;
    } else if (value > TRIGGER_PRESS && !pressed) {
      pressed = true;
      justPressed = true;
    }
  }

  bool _isMouseAndKeyboard = true;
  // In binding order: AnyActionStart and the device checks walk it in that order.
  std::vector<std::pair<T, KeyInfo>> m_keyMap;
  std::array<std::string, 2> moveAxisIDs{"MoveHorizontal", "MoveVertical"};
  std::array<std::string, 2> lookAxisIDs{"LookHorizontal", "LookVertical"};
  MaintainedInputs<T> maintainedInputs;

  float _moveTimeCounter = 0;
  bool _scanMoveRepetition = false;
  bool _firstMoveRepetition = false;
  // The stick direction fires this frame (its first frame, or a repeat reached in this update).
  bool _moveRepeatDue = false;
  uint64_t _moveRepeatStartFrame = 0;
  bool _moving = false;
  bool _movedLastFrame = false;
  bool _justMoved = false;

  engine::Vec3 _lastMousePosition;
  std::vector<IInputSource<T>*> _inputSources;
  bool _leftTriggerPressed = false;
  bool _rightTriggerPressed = false;
  bool _leftTriggerJustPressed = false;
  bool _rightTriggerJustPressed = false;
  engine::Event<bool> onInputDeviceChange;
  uint64_t _frame = 0;
};

}  // namespace Zuvo
