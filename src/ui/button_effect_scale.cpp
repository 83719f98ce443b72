#include "ui/button_effect_scale.h"

#include "engine/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"

bool ButtonEffectScale::AcceptsPointerPress() const {
  const auto* control = GetNode()->GetComponent<engine::ui::Selectable>();
  if (control && !control->Interactable()) return false;
  return engine::ui::CanvasGroup::AllowsInteraction(GetNode());
}
