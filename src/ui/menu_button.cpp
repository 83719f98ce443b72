#include "ui/menu_button.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/ui/event_system.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "ui/zuvo_selectable.h"

namespace Zuvo {

void MenuButton::OnEnable() {
  Button::OnEnable();
  _click = onClick.Subscribe([this] { Notify(); });
}

void MenuButton::OnDisable() {
  onClick.Unsubscribe(_click);
  _waitingForPointerMove = false;
  Button::OnDisable();
}

void MenuButton::Notify() {
  if (eventID != ButtonID::NONE) EventDispatcher::Global().Send(MenuButtonEvent{eventID});
}

void MenuButton::OnPointerEnter(engine::ui::PointerEventData& e) {
  Button::OnPointerEnter(e);
  if (e.IsPointerMoving()) {
    SelectOnHover();
    return;
  }
  // The button appeared under a still pointer (a menu opening where the mouse rests).
  _waitingForPointerMove = true;
  _restingPointer = e.position;
}

void MenuButton::OnPointerExit(engine::ui::PointerEventData& e) {
  _waitingForPointerMove = false;
  Button::OnPointerExit(e);
}

void MenuButton::OnSelect(engine::ui::BaseEventData& e) {
  Button::OnSelect(e);
  NotifySelectionChange(_selectionChangedHandler, *this, true);
}

void MenuButton::OnDeselect(engine::ui::BaseEventData& e) {
  Button::OnDeselect(e);
  NotifySelectionChange(_selectionChangedHandler, *this, false);
}

void MenuButton::Update() {
  if (!_waitingForPointerMove) return;
  if (!IsPointerInside()) {
    _waitingForPointerMove = false;
  } else if (engine::Input::PointerPosition() != _restingPointer) {
    _waitingForPointerMove = false;
    SelectOnHover();
  }
}

void MenuButton::SelectOnHover() {
  auto* events = engine::ui::EventSystem::Current();
  if (selectOnHover && events && events->sendNavigationEvents && IsInteractable()) Select();
}

}  // namespace Zuvo
