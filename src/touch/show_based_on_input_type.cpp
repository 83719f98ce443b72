#include "touch/show_based_on_input_type.h"

#include "core/game.h"
#include "engine/node.h"

using Zuvo::InputDevice;

namespace {
void Show(engine::Node* root, bool shown) {
  if (root) root->SetActive(shown);
}
}  // namespace

void ShowBasedOnInputType::Awake() {
  if (!deviceUse)
    if (Game* game = Game::Get()) deviceUse = &game->deviceUse;
}

void ShowBasedOnInputType::OnEnable() {
  if (!deviceUse) Awake();
  if (!deviceUse) return;
  _token = deviceUse->AddChangeHandler([this](InputDevice d) { ShowCurrentInputObjectRoot(d); });
  _listening = true;
  ShowCurrentInputObjectRoot(deviceUse->Current());
}

void ShowBasedOnInputType::Start() {
  if (deviceUse) ShowCurrentInputObjectRoot(deviceUse->Current());
}

void ShowBasedOnInputType::OnDisable() {
  if (_listening && deviceUse) deviceUse->RemoveChangeHandler(_token);
  _listening = false;
}

void ShowBasedOnInputType::ShowCurrentInputObjectRoot(InputDevice device) {
  Show(switchObjectRoot, false);
  Show(pcObjectRoot, device != InputDevice::Touch);
  Show(mouseKeyboardObjectRoot, device == InputDevice::MouseKeyboard);
  Show(padObjectRoot, device == InputDevice::Pad);
  Show(mobileObjectRoot, device == InputDevice::Touch);
}
