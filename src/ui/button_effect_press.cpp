#include "ui/button_effect_press.h"

#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void ButtonEffectPress::OnPressedLook(bool pressed) {
  auto* image = target ? target->GetNode()->GetComponent<engine::ui::Image>() : nullptr;
  if (image) image->SetColor(pressed ? pressColor : engine::Color::White());
}
