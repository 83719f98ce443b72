#include "input/input_module_switch.h"

#include "engine/log.h"
#include "input/geo.h"

void InputModule_Switch::ActivateModule() {
  engine::Log::Info("InputModule_Switch: ActivateModule");
  StandaloneInputModule::ActivateModule();
}

void InputModule_Switch::DeactivateModule() {
  engine::Log::Info("InputModule_Switch: DeactivateModule");
  StandaloneInputModule::DeactivateModule();
}

// The move is read once a frame, here: the input manager's repeat advances as it is asked.
void InputModule_Switch::Process() {
  _move = {};
  _directionDown = false;
  if (Zuvo::IInputManager<InputAction>* inputs = Resolve(inputManager)) {
    _move = Zuvo::Geo::Direction4ToAnalog(inputs->GetMove4DirectionRepeated());
    for (InputAction a : {InputAction::LEFT, InputAction::RIGHT, InputAction::DOWN, InputAction::UP})
      _directionDown = _directionDown || inputs->GetActionStart(a);
    if (_directionDown) engine::Log::Info("[InputModule] Movement");
  }
  StandaloneInputModule::Process();
}

bool InputModule_Switch::SubmitDown() const {
  Zuvo::IInputManager<InputAction>* inputs = Resolve(inputManager);
  const bool ok = inputs && inputs->GetActionStart(InputAction::UI_OK);
  if (ok) engine::Log::Info("has OK");
  return ok;
}

bool InputModule_Switch::CancelDown() const {
  Zuvo::IInputManager<InputAction>* inputs = Resolve(inputManager);
  const bool cancel = inputs && inputs->GetActionStart(InputAction::UI_CANCEL);
  if (cancel) engine::Log::Info("has CANCEL");
  return cancel;
}
