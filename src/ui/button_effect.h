#pragma once
// The pressed look shared by ButtonEffectPress and ButtonEffectScale: the target grows by
// `pressLocalScale` while a pointer holds the component or, read each frame, while
// `inputAction` (unless NONE) is held. Leaving the look restores the scale the target had when
// it entered it; being disabled leaves it.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/event_handlers.h"
#include "input/input_action.h"

namespace engine::ui {
class RectTransform;
}

class ButtonEffect : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler {
 public:
  engine::ui::RectTransform* target = nullptr;
  float pressLocalScale = 1.2f;
  InputAction inputAction = InputAction::NONE;
  // Where `inputAction` is read; without it only pointers press.
  const Zuvo::IInputManager<InputAction>* inputs = nullptr;

  bool IsPressed() const { return _pressed; }

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;

 protected:
  void Update() override;
  void OnDisable() override;
  // Whether a pointer press may start the look.
  virtual bool AcceptsPointerPress() const { return true; }
  // Called on entering (true) and leaving (false) the look, after the scale changed.
  virtual void OnPressedLook(bool pressed) { (void)pressed; }

 private:
  void Refresh();
  bool _pointerHeld = false;
  bool _actionHeld = false;
  bool _pressed = false;
  engine::Vec3 _scaleBeforePress{1, 1, 1};
};
