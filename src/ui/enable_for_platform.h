#pragma once
// Shows or hides its children (and, with `selfApply`, its own object) by the platform the game
// was built for. This is the desktop build: `enableOnStandalone` decides, the mobile and
// console flags are kept for the scenes that set them but change nothing here.
#include "engine/component.h"

class EnableForPlatform : public engine::Component {
 public:
  bool enableOnStandalone = true;
  bool enableOnMobile = false;
  bool ios = true;
  bool android = true;
  bool enableOnSwitch = false;
  bool selfApply = false;

  // Applied when the component starts; a builder that changes the flags later calls it again.
  void Apply();

 protected:
  void Start() override { Apply(); }
};
