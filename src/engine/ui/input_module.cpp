#include "engine/ui/input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

EventSystem* BaseInputModule::GetEventSystem() const {
  return GetNode() ? GetNode()->GetComponent<EventSystem>() : nullptr;
}

const RaycastResult* BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
  for (const RaycastResult& r : results)
    if (r.IsValid()) return &r;
  return nullptr;
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
  if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

Node* BaseInputModule::FindCommonRoot(Node* a, Node* b) {
  if (!a || !b) return nullptr;
  for (Node* x = a; x; x = x->Parent())
    for (Node* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
  _axisEvent = AxisEventData(GetEventSystem());
  _axisEvent.moveVector = {x, y};
  _axisEvent.moveDir = DetermineMoveDirection(x, y, deadZone);
  return _axisEvent;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  _baseEvent = BaseEventData(GetEventSystem());
  return _baseEvent;
}

bool BaseInputModule::SendUpdateEventToSelectedObject() {
  EventSystem* es = GetEventSystem();
  if (!es || !es->CurrentSelectedGameObject()) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute<IUpdateSelectedHandler>(es->CurrentSelectedGameObject(), data,
                                                 &IUpdateSelectedHandler::OnUpdateSelected);
  return data.used;
}

bool BaseInputModule::SendSubmitEventToSelectedObject(bool submit, bool cancel) {
  EventSystem* es = GetEventSystem();
  if (!es || !es->CurrentSelectedGameObject()) return false;
  BaseEventData& data = GetBaseEventData();
  if (submit) ExecuteEvents::Execute<ISubmitHandler>(es->CurrentSelectedGameObject(), data, &ISubmitHandler::OnSubmit);
  // The submit may have moved the selection: the cancel goes to whatever is selected now.
  if (cancel && es->CurrentSelectedGameObject())
    ExecuteEvents::Execute<ICancelHandler>(es->CurrentSelectedGameObject(), data, &ICancelHandler::OnCancel);
  return data.used;
}

bool BaseInputModule::SendMoveEventToSelectedObject(Vec2 move, bool newPress, float deadZone, MoveRepeat& repeat,
                                                    bool* sent) {
  if (sent) *sent = false;
  if (std::abs(move.x) < 1e-6f && std::abs(move.y) < 1e-6f) {
    repeat.Rest();
    return false;
  }
  const double now = Time::UnscaledTime();
  if (!repeat.Allows(move, newPress, now)) return false;
  AxisEventData& data = GetAxisEventData(move.x, move.y, deadZone);
  if (data.moveDir == MoveDirection::None) {
    repeat.Rest();
    return false;
  }
  if (EventSystem* es = GetEventSystem())
    ExecuteEvents::Execute<IMoveHandler>(es->CurrentSelectedGameObject(), data, &IMoveHandler::OnMove);
  repeat.Moved(move, now);
  if (sent) *sent = true;
  return data.used;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, Node* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    for (size_t i = 0; i < data.hovered.size(); ++i)
      ExecuteEvents::Execute<IPointerExitHandler>(data.hovered[i], data, &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == newEnter) return;
  Node* common = FindCommonRoot(data.pointerEnter, newEnter);
  if (data.pointerEnter) {
    for (Node* t = data.pointerEnter; t && t != common; t = t->Parent()) {
      ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
      std::erase(data.hovered, t);
    }
  }
  EventSystem* es = GetEventSystem();
  data.pointerEnter = es ? es->Watch(newEnter) : newEnter;
  for (Node* t = newEnter; t && t != common; t = t->Parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(es ? es->Watch(t) : t);
  }
}

}  // namespace engine::ui
