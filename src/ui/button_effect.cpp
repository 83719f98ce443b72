#include "ui/button_effect.h"

#include "engine/node.h"
#include "engine/ui/rect_transform.h"

void ButtonEffect::OnPointerDown(engine::ui::PointerEventData& e) {
  if (e.button != engine::ui::PointerButton::Left || !AcceptsPointerPress()) return;
  _pointerHeld = true;
  Refresh();
}

void ButtonEffect::OnPointerUp(engine::ui::PointerEventData& e) {
  if (e.button != engine::ui::PointerButton::Left) return;
  _pointerHeld = false;
  Refresh();
}

void ButtonEffect::Update() {
  _actionHeld = inputAction != InputAction::NONE && inputs && inputs->GetAction(inputAction);
  Refresh();
}

void ButtonEffect::OnDisable() {
  _pointerHeld = _actionHeld = false;
  Refresh();
}

void ButtonEffect::Refresh() {
  const bool pressed = _pointerHeld || _actionHeld;
  if (pressed == _pressed) return;
  _pressed = pressed;
  engine::Node* node = target ? target->GetNode() : nullptr;
  if (node) {
    if (pressed) {
      _scaleBeforePress = node->LocalScale();
      node->SetLocalScale(_scaleBeforePress * pressLocalScale);
    } else {
      node->SetLocalScale(_scaleBeforePress);
    }
  }
  OnPressedLook(pressed);
}
