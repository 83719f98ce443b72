#include "engine/ui/button.h"

namespace engine::ui {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& e) {
  Press();
  e.Use();
}

}  // namespace engine::ui
