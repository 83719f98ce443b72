#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {
std::vector<Selectable*>& All() {
  static std::vector<Selectable*> all;
  return all;
}
// Every selectable ever alive, so links to a destroyed one can be cleared.
std::vector<Selectable*>& Living() {
  static std::vector<Selectable*> living;
  return living;
}
}  // namespace

Selectable::~Selectable() {
  std::erase(Living(), this);
  std::erase(All(), this);
  for (Selectable* s : Living()) {
    Navigation& n = s->navigation;
    for (Selectable** link : {&n.selectOnUp, &n.selectOnDown, &n.selectOnLeft, &n.selectOnRight})
      if (*link == this) *link = nullptr;
  }
}

const std::vector<Selectable*>& Selectable::AllSelectables() { return All(); }

void Selectable::Awake() {
  Living().push_back(this);
  if (!targetGraphic) targetGraphic = GetNode()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  All().push_back(this);
  if (EventSystem* es = EventSystem::Current()) _hasSelection = es->CurrentSelectedGameObject() == GetNode();
  RefreshState();
}

void Selectable::OnDisable() {
  std::erase(All(), this);
  _pointerInside = _pointerDown = false;
  _hasSelection = false;
  DoStateTransition(SelectionState::Normal);
}

void Selectable::LateUpdate() { RefreshState(); }

void Selectable::SetInteractable(bool on) {
  if (_interactable == on) return;
  _interactable = on;
  // A control that stops being interactable gives up the selection.
  if (!on)
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetNode())
      es->SetSelectedGameObject(nullptr);
  RefreshState();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetNode()); }

void Selectable::Select() {
  EventSystem* es = EventSystem::Current();
  if (!es || es->AlreadySelecting()) return;
  es->SetSelectedGameObject(GetNode());
}

bool Selectable::IsSelected() const {
  EventSystem* es = EventSystem::Current();
  return es && es->CurrentSelectedGameObject() == GetNode();
}

SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state) {
  if (transition != SelectableTransition::ColorTint || !targetGraphic) return;
  auto* element = dynamic_cast<CanvasElement*>(targetGraphic);
  if (!element) return;
  switch (state) {
    case SelectionState::Normal: element->canvasTint = colors.normalColor; break;
    case SelectionState::Highlighted: element->canvasTint = colors.highlightedColor; break;
    case SelectionState::Pressed: element->canvasTint = colors.pressedColor; break;
    case SelectionState::Selected: element->canvasTint = colors.selectedColor; break;
    case SelectionState::Disabled: element->canvasTint = colors.disabledColor; break;
  }
}

Selectable* Selectable::FindSelectableOnLeft() const {
  return navigation.mode == NavigationMode::Explicit ? navigation.selectOnLeft : nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
  return navigation.mode == NavigationMode::Explicit ? navigation.selectOnRight : nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
  return navigation.mode == NavigationMode::Explicit ? navigation.selectOnUp : nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
  return navigation.mode == NavigationMode::Explicit ? navigation.selectOnDown : nullptr;
}

void Selectable::Navigate(AxisEventData& e, Selectable* target) {
  if (target && target->IsActiveAndEnabled()) {
    e.Use();
    target->Select();
  }
}

void Selectable::OnMove(AxisEventData& e) {
  switch (e.moveDir) {
    case MoveDirection::Left: Navigate(e, FindSelectableOnLeft()); break;
    case MoveDirection::Right: Navigate(e, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(e, FindSelectableOnUp()); break;
    case MoveDirection::Down: Navigate(e, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  RefreshState();
}
void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  RefreshState();
}
void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  // A press selects the control, as a click on a button gives it the keyboard focus.
  if (IsInteractable() && navigation.mode != NavigationMode::None && e.eventSystem)
    e.eventSystem->SetSelectedGameObject(GetNode());
  _pointerDown = true;
  RefreshState();
}
void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  _pointerDown = false;
  RefreshState();
}
void Selectable::OnSelect(BaseEventData&) {
  _hasSelection = true;
  RefreshState();
}
void Selectable::OnDeselect(BaseEventData&) {
  _hasSelection = false;
  RefreshState();
}

}  // namespace engine::ui
