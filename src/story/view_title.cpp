#include "story/view_title.h"

#include <algorithm>

#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "ui/menu.h"
#include "ui/menu_button.h"

namespace {
void SetNavigation(bool on) {
  if (auto* events = engine::ui::EventSystem::Current()) events->sendNavigationEvents = on;
}
}  // namespace

void ViewTitle::Start() {
  View::Start();
  for (const SubView& sub : subViews)
    if (sub.view) AddChild(sub.view);
}

void ViewTitle::Refresh(bool canContinue) {
  _canContinue = canContinue;
  if (textNewOrContinue)
    textNewOrContinue->SetText(engine::Localization::Translate(canContinue ? "BTN_CONTINUE" : "BTN_START_GAME"));
}

void ViewTitle::OnSetVisible(bool visible) {
  if (!visible) return;
  _stopped = false;
  SetNavigation(false);
  if (menu) menu->Select(0);
  _remainingTime = timeBeforeEnableInput;
  if (_remainingTime <= 0) SetNavigation(true);
}

void ViewTitle::OnSetInteractable(bool interactable) {
  if (!interactable) {
    // A panel over the menu takes the focus from the entry that opened it; that entry gets the
    // selection back when the panel closes.
    const auto* events = engine::ui::EventSystem::Current();
    const engine::Node* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    for (size_t i = 0; i < buttons.size(); ++i)
      if (selected && buttons[i] && buttons[i]->GetNode() == selected) _openerIndex = static_cast<int>(i);
  }
  // Back from a panel, maybe the options with another language: the first entry's label again.
  if (interactable) Refresh(_canContinue);
  if (menuGroup) menuGroup->SetInteractable(interactable && !_stopped);
}

void ViewTitle::Update() {
  if (_remainingTime <= 0) return;
  // The root's frame time: unscaled, and a hitch counts as one ordinary frame.
  _remainingTime -= Game::ClampFrameTime(engine::Time::UnscaledDeltaTime());
  if (_remainingTime <= 0 && !_stopped) SetNavigation(true);
}

void ViewTitle::StopInput() {
  _stopped = true;
  _remainingTime = 0;
  SetNavigation(false);
  if (menuGroup) menuGroup->SetInteractable(false);
}

int ViewTitle::IndexOf(Zuvo::ButtonID id) const {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] && buttons[i]->eventID == id) return static_cast<int>(i);
  return -1;
}

View* ViewTitle::SubViewFor(Zuvo::ButtonID id) const {
  for (const SubView& sub : subViews)
    if (sub.opener == id) return sub.view;
  return nullptr;
}

void ViewTitle::ChildFinished(Zuvo::INode* child) {
  int index = _openerIndex;  // a panel the menu does not list (options, achievements): its opener
  for (const SubView& sub : subViews)
    if (sub.view && static_cast<Zuvo::INode*>(sub.view) == child) index = std::max(0, IndexOf(sub.opener));
  if (menu) menu->Select(index);
}
