#pragma once
// A prompt that names keys or buttons, shown for the device the player is using: one term for
// the keyboard and mouse, another for a pad, a third (where there is one) for a touch screen,
// switched as soon as the player switches. It sits
// beside the Localize of its text, which keeps it in the current language. The input manager it
// follows is the game's, linked once the game has made it.
#include <string>

#include "engine/component.h"
#include "input/input_action.h"
#include "input/input_device_use.h"

class DevicePrompt : public engine::Component {
 public:
  std::string keysTerm;
  std::string padTerm;
  std::string touchTerm;  // empty, or a term the languages lack: the keys' term on touch too

  // Changes the terms (a panel that says different things at different times).
  void SetTerms(std::string keys, std::string pad, std::string touch = {});
  // The term shown now.
  const std::string& ShownTerm() const { return _shown; }

  static void LinkInputs(const Zuvo::IInputManager<InputAction>* inputs) { s_inputs = inputs; }
  static void LinkDeviceUse(const Zuvo::InputDeviceUse* deviceUse) { s_deviceUse = deviceUse; }

 protected:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();

  std::string _shown;
  static inline const Zuvo::IInputManager<InputAction>* s_inputs = nullptr;
  static inline const Zuvo::InputDeviceUse* s_deviceUse = nullptr;
};

// Makes the localised text on `node` a device prompt: `keysTerm` on the keyboard and mouse, the
// same term with "_pad" after it on a pad, and with "_touch" on a touch screen when the
// language files have that term.
DevicePrompt* FollowDevice(engine::Node* node, const std::string& keysTerm);
