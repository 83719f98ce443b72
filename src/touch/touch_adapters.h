#pragma once
// The on-screen controls as input sources: each one, while enabled, is asked by the game's
// input manager for every action it reads, so the game never knows whether an action came
// from a key, a pad or the screen. Hiding a set of controls takes its actions away with it.
#include <array>

#include "engine/component.h"
#include "engine/ui/event_handlers.h"
#include "input/direction.h"
#include "input/input_action.h"
#include "input/input_source.h"

namespace engine::ui {
class Image;
}
class TouchDPad;

// Registers with the game's input manager while enabled.
class TouchInputSource : public engine::Component, public Zuvo::IInputSource<InputAction> {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Zuvo::IInputManager<InputAction>* _registeredWith = nullptr;
};

// The directional pad's four actions: the direction held reads as UP, DOWN, LEFT or RIGHT,
// went down on the frame it was pressed. Its arrow grey while pressed.
class TouchDPadAdapter : public TouchInputSource {
 public:
  engine::ui::Image* imageLeft = nullptr;
  engine::ui::Image* imageRight = nullptr;
  engine::ui::Image* imageUp = nullptr;
  engine::ui::Image* imageDown = nullptr;

  bool GetKeyDown(InputAction action) const override { return _justPressed && action == _pressedAction; }
  bool GetKey(InputAction action) const override { return _pressed && action == _pressedAction; }

  void Pressed(Zuvo::Direction4 direction);
  void Released(Zuvo::Direction4 direction);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override { _justPressed = false; }

 private:
  engine::ui::Image* Arrow(Zuvo::Direction4 direction) const;

  TouchDPad* _touchDPad = nullptr;
  uint64_t _pressedToken = 0, _releasedToken = 0;
  bool _justPressed = false;
  bool _pressed = false;
  InputAction _pressedAction = InputAction::NONE;
};

// A tap on a clickable element: its action went down and is held for the rest of that frame.
class TouchButtonAdapter : public TouchInputSource, public engine::ui::IPointerClickHandler {
 public:
  InputAction inputAction = InputAction::NONE;

  bool GetKeyDown(InputAction action) const override { return _triggered && action == inputAction; }
  bool GetKey(InputAction action) const override { return _triggered && action == inputAction; }
  void OnPointerClick(engine::ui::PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override { _triggered = false; }

 private:
  bool _triggered = false;
};

// A button of the on-screen pad: held while a finger rests on it, like a pad button. The
// first finger on it holds it until that finger is lifted.
class TouchPadButtonAdapater : public TouchInputSource,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler {
 public:
  InputAction inputAction = InputAction::NONE;
  // Reads as held even without a finger (never as went down).
  bool simulate_pressed = false;
  // Optional: greyed while the button is held.
  engine::ui::Image* image = nullptr;

  bool GetKeyDown(InputAction action) const override { return _isJustPressed && action == inputAction; }
  bool GetKey(InputAction action) const override { return action == inputAction && (simulate_pressed || _isPressed); }
  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  bool IsPressed() const { return _isPressed; }

 protected:
  void OnEnable() override;
  void LateUpdate() override { _isJustPressed = false; }

 private:
  void Show(bool pressed);
  bool _isPressed = false;
  bool _isJustPressed = false;
  int _pointerId = -1;
  bool _hasPointer = false;  // mouse pointers have negative ids
};
