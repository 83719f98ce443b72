#pragma once
// The standard UI input module, always there to take over: it reports itself supported and asks
// to be activated every frame.
#include "engine/ui/standalone_input_module.h"

class InputModule_Default : public engine::ui::StandaloneInputModule {
 public:
  bool IsModuleSupported() const override { return true; }
  bool ShouldActivateModule() const override { return true; }
};
