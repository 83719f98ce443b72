#include "input/desktop_input_module.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace {
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

// A desktop always has a mouse (and may have a touch screen besides).
bool DesktopInputModule::IsModuleSupported() const { return true; }

bool DesktopInputModule::ShouldActivateModule() const {
  if (!CustomPointerInputModule::ShouldActivateModule()) return false;
  return forceModuleActive || _rawMove.x != 0 || _rawMove.y != 0 ||
         (_mousePosition - _lastMousePosition).SqrLength() > 0 || engine::Input::GetPointerDown(0) ||
         engine::Input::TouchCount() > 0;
}

void DesktopInputModule::ActivateModule() {
  _mousePosition = _lastMousePosition = engine::Input::PointerPosition();
  engine::ui::EventSystem* es = GetEventSystem();
  if (!es) return;
  engine::Node* toSelect = es->CurrentSelectedGameObject();
  if (!toSelect) toSelect = es->firstSelectedGameObject;
  es->SetSelectedGameObject(toSelect);
  RememberSelection();
}

void DesktopInputModule::DeactivateModule() { ClearSelection(); }

void DesktopInputModule::UpdateModule() {
  _prevRawMove = _rawMove;
  _rawMove = {engine::Input::GetAxisRaw(horizontalAxis), engine::Input::GetAxisRaw(verticalAxis)};
  _lastMousePosition = _mousePosition;
  _mousePosition = engine::Input::PointerPosition();
  RememberSelection();
}

void DesktopInputModule::RememberSelection() {
  engine::ui::EventSystem* es = GetEventSystem();
  if (es && es->CurrentSelectedGameObject()) _lastSelected = es->CurrentSelectedGameObject();
}

void DesktopInputModule::OnNodeGone(engine::Node* node) {
  CustomPointerInputModule::OnNodeGone(node);
  if (_lastSelected == node) _lastSelected = nullptr;
}

bool DesktopInputModule::PressClearsSelection(engine::Node* pressed) const {
  if (!engine::ui::ExecuteEvents::GetEventHandler<engine::ui::ISelectHandler>(pressed)) return false;
  return CustomPointerInputModule::PressClearsSelection(pressed);
}

// The raw axes, each pushed to its full value on the frame it leaves rest or turns round.
engine::Vec2 DesktopInputModule::MoveVector() const {
  engine::Vec2 move = _rawMove;
  if (Sign(move.x) != 0 && Sign(move.x) != Sign(_prevRawMove.x)) move.x = static_cast<float>(Sign(move.x));
  if (Sign(move.y) != 0 && Sign(move.y) != Sign(_prevRawMove.y)) move.y = static_cast<float>(Sign(move.y));
  return move;
}

// A new press skips the repeat wait; taps on frames in a row keep the axis held, so the
// buttons going down count as well as the axis turning.
bool DesktopInputModule::MoveButtonDown() const {
  const bool turned = (Sign(_rawMove.x) != 0 && Sign(_rawMove.x) != Sign(_prevRawMove.x)) ||
                      (Sign(_rawMove.y) != 0 && Sign(_rawMove.y) != Sign(_prevRawMove.y));
  return turned || engine::Input::GetButtonDown(horizontalAxis) || engine::Input::GetButtonDown(verticalAxis);
}

void DesktopInputModule::Process() {
  engine::ui::EventSystem* es = GetEventSystem();
  if (!es || !engine::Engine::HasFocus()) return;
  bool used = SendUpdateEventToSelectedObject();
  // Pointers first: a click may change the selection that a submit then acts on.
  if (!ProcessTouchEvents()) ProcessMouseEvent();
  if (!es->sendNavigationEvents) return;
  if (!used) {
    _moveRepeat.repeatDelay = repeatDelay;
    _moveRepeat.actionsPerSecond = inputActionsPerSecond;
    bool moved = false;
    used = SendMoveEventToSelectedObject(MoveVector(), MoveButtonDown(), MOVE_DEAD_ZONE, _moveRepeat, &moved);
    if (moved && !es->CurrentSelectedGameObject() && _lastSelected && _lastSelected->ActiveInHierarchy())
      es->SetSelectedGameObject(_lastSelected);
  }
  if (used) return;
  // Without the game's input manager (before the game starts) nothing is submitted.
  Zuvo::IInputManager<InputAction>* inputs = Resolve(inputManager);
  if (!inputs) return;
  SendSubmitEventToSelectedObject(inputs->GetActionStart(InputAction::UI_OK),
                                  inputs->GetActionStart(InputAction::UI_CANCEL));
}
