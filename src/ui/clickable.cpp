#include "ui/clickable.h"

void Clickable::OnPointerClick(engine::ui::PointerEventData& e) {
  if (e.button == engine::ui::PointerButton::Left) onClick.Invoke();
}
