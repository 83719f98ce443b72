#include "touch/property_toggle.h"

#include "core/game.h"
#include "engine/node.h"
#include "engine/ui/image.h"

Property::PropertyBool* PropertyToggle::Flag() {
  if (!property)
    if (Game* game = Game::Get()) property = &game->isTouchControlFill;
  return property;
}

void PropertyToggle::OnEnable() {
  if (Property::PropertyBool* flag = Flag()) {
    flag->AddListener(this, &PropertyToggle::OnValue);  // shows the current value at once
    _listening = true;
  }
}

void PropertyToggle::OnDisable() {
  if (_listening && property) property->RemoveListener(this, &PropertyToggle::OnValue);
  _listening = false;
}

void PropertyToggle::OnValue(Property::PropertyBool value) {
  if (imageSelected) imageSelected->GetNode()->SetActive(value.Get() == setValue);
}

void PropertyToggle::OnPointerDown(engine::ui::PointerEventData&) {
  if (Property::PropertyBool* flag = Flag(); flag && flag->Get() != setValue) flag->Set(setValue);
}
