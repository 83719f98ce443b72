#include "ui/device_prompt.h"

#include "base/static_state.h"
#include "engine/localization/localize.h"
#include "engine/node.h"

void DevicePrompt::SetTerms(std::string keys, std::string pad) {
  keysTerm = std::move(keys);
  padTerm = std::move(pad);
  Refresh();
}

void DevicePrompt::Refresh() {
  const bool pad = s_inputs && !s_inputs->IsMouseAndKeyboardMode() && !padTerm.empty();
  const std::string& term = pad ? padTerm : keysTerm;
  if (term == _shown) return;
  auto* localize = GetNode()->GetComponent<engine::Localize>();
  if (!localize) return;
  _shown = term;
  localize->SetTerm(term);
}

DevicePrompt* FollowDevice(engine::Node* node, const std::string& keysTerm) {
  auto* prompt = node->AddComponent<DevicePrompt>();
  prompt->SetTerms(keysTerm, keysTerm + "_pad");
  return prompt;
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kDevicePromptState{"DevicePrompt", base::StaticState::GAME,
                                                                [] { DevicePrompt::LinkInputs(nullptr); }};
