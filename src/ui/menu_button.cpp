#include "ui/menu_button.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/ui/event_system.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"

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

void Menu::Build() {
  _selectables.clear();
  GetNode()->GetComponentsInChildren(_selectables);
  const int n = static_cast<int>(_selectables.size());
  for (int i = 0; i < n; ++i) {
    engine::ui::Navigation nav;
    nav.mode = engine::ui::NavigationMode::Explicit;
    engine::ui::Selectable* prev = (i > 0 || loop) ? _selectables[static_cast<size_t>(GetPrevIndex(i, n))] : nullptr;
    engine::ui::Selectable* next =
        (i < n - 1 || loop) ? _selectables[static_cast<size_t>(GetNextIndex(i, n))] : nullptr;
    if (n == 1) prev = next = nullptr;
    if (vertical) {
      nav.selectOnUp = prev;
      nav.selectOnDown = next;
    } else {
      nav.selectOnLeft = prev;
      nav.selectOnRight = next;
    }
    _selectables[static_cast<size_t>(i)]->navigation = nav;
  }
}

void Menu::Start() {
  _started = true;
  Build();
  Select(_indexOnStart);
}

void Menu::OnEnable() {
  // The buttons below become active only after this runs: they are gathered at the next frame.
  if (_started) _rebuildPending = true;
}

void Menu::Update() {
  if (!_rebuildPending) return;
  _rebuildPending = false;
  Build();
  Select(_indexOnStart);
}

void Menu::Select(int index) {
  if (!_started) {
    _indexOnStart = index;
    return;
  }
  if (_rebuildPending) {  // shown again this frame: the buttons are gathered first
    _rebuildPending = false;
    Build();
  }
  if (index >= 0 && index < static_cast<int>(_selectables.size())) _selectables[static_cast<size_t>(index)]->Select();
}

}  // namespace Zuvo
