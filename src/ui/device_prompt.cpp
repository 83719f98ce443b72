#include "ui/device_prompt.h"

#include "base/static_state.h"
#include "engine/localization/localization.h"
#include "engine/localization/localize.h"
#include "engine/node.h"

void DevicePrompt::SetTerms(std::string keys, std::string pad, std::string touch) {
  keysTerm = std::move(keys);
  padTerm = std::move(pad);
  touchTerm = std::move(touch);
  Refresh();
}

void DevicePrompt::Refresh() {
  // Asked each time: the prompts are built before the languages are read.
  const bool touch =
      s_deviceUse && s_deviceUse->IsTouch() && !touchTerm.empty() && engine::Localization::HasTerm(touchTerm);
  const bool pad = !touch && s_inputs && !s_inputs->IsMouseAndKeyboardMode() && !padTerm.empty();
  const std::string& term = touch ? touchTerm : pad ? padTerm : keysTerm;
  if (term == _shown) return;
  auto* localize = GetNode()->GetComponent<engine::Localize>();
  if (!localize) return;
  _shown = term;
  localize->SetTerm(term);
}

DevicePrompt* FollowDevice(engine::Node* node, const std::string& keysTerm) {
  auto* prompt = node->AddComponent<DevicePrompt>();
  prompt->SetTerms(keysTerm, keysTerm + "_pad", keysTerm + "_touch");
  return prompt;
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kDevicePromptState{"DevicePrompt", base::StaticState::GAME, [] {
                                                                  DevicePrompt::LinkInputs(nullptr);
                                                                  DevicePrompt::LinkDeviceUse(nullptr);
                                                                }};
