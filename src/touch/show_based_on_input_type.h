#pragma once
// Shows what belongs to the device in use and hides the rest: the on-screen controls only
// while the player is on a touch screen, keyboard and mouse hints while on those, pad hints
// while on a pad. The desktop root shows on keyboard and mouse and on a pad, never on touch;
// the console root never shows in this build. Missing roots are skipped.
#include "engine/component.h"
#include "input/input_device_use.h"

namespace engine {
class Node;
}

class ShowBasedOnInputType : public engine::Component {
 public:
  engine::Node* mobileObjectRoot = nullptr;
  engine::Node* mouseKeyboardObjectRoot = nullptr;
  engine::Node* padObjectRoot = nullptr;
  engine::Node* pcObjectRoot = nullptr;
  engine::Node* switchObjectRoot = nullptr;
  // The game's when left unset.
  Zuvo::InputDeviceUse* deviceUse = nullptr;

  void ShowCurrentInputObjectRoot(Zuvo::InputDevice device);

 protected:
  void Awake() override;
  void OnEnable() override;
  // Again once started: a builder sets the roots after adding the component, which already
  // showed the device's roots when it was enabled.
  void Start() override;
  void OnDisable() override;

 private:
  Zuvo::InputDeviceUse::Token _token = 0;
  bool _listening = false;
};
