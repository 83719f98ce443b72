#include "engine/ui/input_module.h"

#include <algorithm>

#include "engine/node.h"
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
