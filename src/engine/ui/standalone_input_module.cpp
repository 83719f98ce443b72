#include "engine/ui/standalone_input_module.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
// An arrow key or a d-pad button went down this frame.
bool ArrowWentDown() {
  for (KeyCode k : {Keys::Left, Keys::Right, Keys::Up, Keys::Down})
    if (Input::GetKeyDown(k)) return true;
  for (int b : {PadButtons::DpadLeft, PadButtons::DpadRight, PadButtons::DpadUp, PadButtons::DpadDown})
    if (Input::GetPadButtonDown(b)) return true;
  return false;
}
}  // namespace

bool StandaloneInputModule::SubmitDown() const {
  return Input::GetKeyDown(Keys::Return) || Input::GetPadButtonDown(PadButtons::A);
}
bool StandaloneInputModule::CancelDown() const {
  return Input::GetKeyDown(Keys::Escape) || Input::GetPadButtonDown(PadButtons::B);
}

bool StandaloneInputModule::MoveButtonDown() const {
  const float h = _rawMove.x, v = _rawMove.y;
  if ((Sign(h) != 0 && Sign(h) != Sign(_prevRawMove.x)) || (Sign(v) != 0 && Sign(v) != Sign(_prevRawMove.y)))
    return true;
  // Fast taps arrive on frames in a row, the axis reading pushed on each: every press moves.
  return (Sign(h) != 0 || Sign(v) != 0) && ArrowWentDown();
}

Vec2 StandaloneInputModule::GetRawMoveVector() const {
  Vec2 move = _rawMove;
  if (Sign(move.x) != 0 && Sign(move.x) != Sign(_prevRawMove.x)) move.x = static_cast<float>(Sign(move.x));
  if (Sign(move.y) != 0 && Sign(move.y) != Sign(_prevRawMove.y)) move.y = static_cast<float>(Sign(move.y));
  return move;
}

bool StandaloneInputModule::ShouldActivateModule() const {
  if (!BaseInputModule::ShouldActivateModule()) return false;
  return forceModuleActive || SubmitDown() || CancelDown() || _rawMove.x != 0 || _rawMove.y != 0 ||
         (_mousePosition - _lastMousePosition).SqrLength() > 0 || Input::GetPointerDown(0) || Input::TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
  _mousePosition = _lastMousePosition = Input::PointerPosition();
  EventSystem* es = GetEventSystem();
  if (!es) return;
  Node* toSelect = es->CurrentSelectedGameObject();
  if (!toSelect) toSelect = es->firstSelectedGameObject;
  es->SetSelectedGameObject(toSelect);
}

void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::UpdateModule() {
  _prevRawMove = _rawMove;
  _rawMove = {Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis)};
  _lastMousePosition = _mousePosition;
  _mousePosition = Input::PointerPosition();
}

void StandaloneInputModule::Process() {
  EventSystem* es = GetEventSystem();
  if (!es) return;
  if (Engine::HasFocus() || ProcessWithoutFocus()) {
    bool used = SendUpdateEventToSelectedObject();
    // Pointers first: a click may change the selection that a submit then acts on.
    if (!ProcessTouchEvents() && ProcessesMouse()) ProcessMouseEvent();
    if (es->sendNavigationEvents) {
      _moveRepeat.repeatDelay = repeatDelay;
      _moveRepeat.actionsPerSecond = inputActionsPerSecond;
      if (!used) used = SendMoveEventToSelectedObject(GetRawMoveVector(), MoveButtonDown(), moveDeadZone, _moveRepeat);
      if (!used) SendSubmitEventToSelectedObject(SubmitDown(), CancelDown());
    }
  }
}

}  // namespace engine::ui
