#pragma once
// A prompt that names keys or buttons, shown for the device the player is using: one term for
// the keyboard and mouse, another for a pad, switched as soon as the player switches. It sits
// beside the Localize of its text, which keeps it in the current language. The input manager it
// follows is the game's, linked once the game has made it.
#include <string>

#include "engine/component.h"
#include "input/input_action.h"

class DevicePrompt : public engine::Component {
 public:
  std::string keysTerm;
  std::string padTerm;

  // Changes both terms (a panel that says different things at different times).
  void SetTerms(std::string keys, std::string pad);
  // The term shown now.
  const std::string& ShownTerm() const { return _shown; }

  static void LinkInputs(const Zuvo::IInputManager<InputAction>* inputs) { s_inputs = inputs; }

 protected:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();

  std::string _shown;
  static inline const Zuvo::IInputManager<InputAction>* s_inputs = nullptr;
};

// Makes the localised text on `node` a device prompt: `keysTerm` on the keyboard and mouse, the
// same term with "_pad" after it on a pad.
DevicePrompt* FollowDevice(engine::Node* node, const std::string& keysTerm);
