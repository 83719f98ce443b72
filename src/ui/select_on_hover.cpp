#include "ui/select_on_hover.h"

#include "engine/node.h"
#include "engine/ui/selectable.h"

void SelectOnHover::OnPointerEnter(engine::ui::PointerEventData&) {
  auto* control = GetNode()->GetComponent<engine::ui::Selectable>();
  if (control && control->IsInteractable()) control->Select();
}
