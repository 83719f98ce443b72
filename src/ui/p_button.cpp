#include "ui/p_button.h"

void PButton::OnPointerClick(engine::ui::PointerEventData& e) {
  if (e.button == engine::ui::PointerButton::Left && Interactable()) onClick.Invoke();
}

void PButton::OnSubmit(engine::ui::BaseEventData& e) {
  if (!Interactable()) return;
  e.Use();
  onClick.Invoke();
}
