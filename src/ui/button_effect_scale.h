#pragma once
// A button that grows while held. A pointer press counts only while the button can be used:
// its own selectable control (if any) interactable, and every canvas group above letting
// input through (a covered menu does not react).
#include "ui/button_effect.h"

class ButtonEffectScale : public ButtonEffect {
 protected:
  bool AcceptsPointerPress() const override;
};
