#pragma once
// A button that looks pushed while held: its target grows and its image turns `pressColor`,
// back to white on release.
#include "ui/button_effect.h"

class ButtonEffectPress : public ButtonEffect {
 public:
  engine::Color pressColor{0.5f, 0.5f, 0.5f, 1};

 protected:
  void OnPressedLook(bool pressed) override;
};
