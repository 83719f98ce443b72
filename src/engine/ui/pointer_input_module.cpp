#include "engine/ui/pointer_input_module.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

PointerEventData& PointerInputModule::GetPointerData(int id, bool& created) {
  auto it = _pointerData.find(id);
  created = it == _pointerData.end();
  if (created) {
    auto data = std::make_unique<PointerEventData>(GetEventSystem());
    data->pointerId = id;
    it = _pointerData.emplace(id, std::move(data)).first;
  }
  it->second->eventSystem = GetEventSystem();
  return *it->second;
}

void PointerInputModule::RemovePointerData(int id) { _pointerData.erase(id); }

PointerEventData* PointerInputModule::GetLastPointerEventData(int pointerId) const {
  auto it = _pointerData.find(pointerId);
  return it == _pointerData.end() ? nullptr : it->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = GetLastPointerEventData(pointerId);
  return d && d->pointerEnter;
}

void PointerInputModule::OnNodeGone(Node* node) {
  for (auto& [id, d] : _pointerData) {
    auto clear = [node](Node*& n) {
      if (n == node) n = nullptr;
    };
    clear(d->pointerEnter);
    clear(d->pointerPress);
    clear(d->lastPress);
    clear(d->rawPointerPress);
    clear(d->pointerClick);
    clear(d->pointerDrag);
    if (d->pointerCurrentRaycast.node == node) d->pointerCurrentRaycast = {};
    if (d->pointerPressRaycast.node == node) d->pointerPressRaycast = {};
    std::erase(d->hovered, node);
  }
  if (_currentFocusedGameObject == node) _currentFocusedGameObject = nullptr;
}

FramePressState PointerInputModule::StateForMouseButton(int button) {
  const bool down = Input::GetPointerDown(button), up = Input::GetPointerUp(button);
  if (down && up) return FramePressState::PressedAndReleased;
  if (down) return FramePressState::Pressed;
  if (up) return FramePressState::Released;
  return FramePressState::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
  bool created = false;
  PointerEventData& left = GetPointerData(kMouseLeftId, created);
  left.Reset();
  const Vec2 pos = Input::PointerPosition();
  if (created) left.position = pos;
  left.delta = pos - left.position;
  left.position = pos;
  left.scrollDelta = {};
  left.button = PointerButton::Left;
  if (EventSystem* es = GetEventSystem()) es->RaycastAll(pos, _raycastCache);
  const RaycastResult* first = FindFirstRaycast(_raycastCache);
  left.pointerCurrentRaycast = first ? *first : RaycastResult{};
  _raycastCache.clear();

  const int ids[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
  for (int b = 0; b < 3; ++b) {
    PointerEventData* d = &left;
    if (b > 0) {
      d = &GetPointerData(ids[b], created);
      d->Reset();
      d->position = left.position;
      d->delta = left.delta;
      d->scrollDelta = left.scrollDelta;
      d->pointerCurrentRaycast = left.pointerCurrentRaycast;
      d->pointerEnter = left.pointerEnter;
      d->button = static_cast<PointerButton>(b);
    }
    _mouseState.buttons[b] = {d, StateForMouseButton(b)};
  }
  return _mouseState;
}

void PointerInputModule::DeselectIfSelectionChanged(Node* currentOverGo, BaseEventData& data) {
  EventSystem* es = GetEventSystem();
  if (!es) return;
  Node* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != es->CurrentSelectedGameObject()) es->SetSelectedGameObject(nullptr);
}

void PointerInputModule::ClearSelection() {
  for (auto& [id, d] : _pointerData) HandlePointerExitAndEnter(*d, nullptr);
  _pointerData.clear();
  if (EventSystem* es = GetEventSystem()) es->SetSelectedGameObject(nullptr);
}

void PointerInputModule::PressBegins(PointerEventData& e, Node* currentOverGo) {
  EventSystem* es = GetEventSystem();
  e.eligibleForClick = true;
  e.delta = {};
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  DeselectIfSelectionChanged(currentOverGo, e);
  Node* newPressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, e, &IPointerDownHandler::OnPointerDown);
  Node* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  if (!newPressed) newPressed = newClick;
  const double now = Time::UnscaledTime();
  if (newPressed && newPressed == e.lastPress) {
    e.clickCount = now - e.clickTime < DOUBLE_CLICK_TIME ? e.clickCount + 1 : 1;
  } else {
    e.clickCount = 1;
  }
  e.clickTime = now;
  e.pointerPress = es ? es->Watch(newPressed) : newPressed;
  e.rawPointerPress = es ? es->Watch(currentOverGo) : currentOverGo;
  e.pointerClick = es ? es->Watch(newClick) : newClick;
  e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
  if (es) es->Watch(e.pointerDrag);
  if (e.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        e.pointerDrag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::ReleasePointer(PointerEventData& e, Node* currentOverGo) {
  ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress, e, &IPointerUpHandler::OnPointerUp);
  Node* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  if (e.pointerClick && e.pointerClick == clickHandler && e.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(e.pointerClick, e, &IPointerClickHandler::OnPointerClick);
  if (e.pointerDrag && e.dragging)
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, e, &IDropHandler::OnDrop);
  e.eligibleForClick = false;
  e.lastPress = e.pointerPress;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerClick = nullptr;
  if (e.pointerDrag && e.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag, e, &IEndDragHandler::OnEndDrag);
  e.dragging = false;
  e.pointerDrag = nullptr;
}

void PointerInputModule::ProcessMousePress(ButtonState& b) {
  PointerEventData& e = *b.data;
  Node* over = e.pointerCurrentRaycast.node;
  if (b.PressedThisFrame()) PressBegins(e, over);
  if (b.ReleasedThisFrame()) {
    ReleasePointer(e, over);
    // Hover may have been held back while pressing elsewhere; refresh it.
    if (over != e.pointerEnter) {
      HandlePointerExitAndEnter(e, nullptr);
      HandlePointerExitAndEnter(e, over);
    }
  }
}

void PointerInputModule::ProcessMove(PointerEventData& e) {
  HandlePointerExitAndEnter(e, e.pointerCurrentRaycast.node);
}

bool PointerInputModule::ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold) {
  if (!useDragThreshold) return true;
  return (pressPos - currentPos).SqrLength() >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& e) {
  if (!e.IsPointerMoving() || !e.pointerDrag) return;
  EventSystem* es = GetEventSystem();
  const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.0f;
  if (!e.dragging && ShouldStartDrag(e.pressPosition, e.position, threshold, e.useDragThreshold)) {
    ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag, e, &IBeginDragHandler::OnBeginDrag);
    e.dragging = true;
  }
  if (!e.dragging) return;
  if (e.pointerPress != e.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress, e, &IPointerUpHandler::OnPointerUp);
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(e.pointerDrag, e, &IDragHandler::OnDrag);
}

void PointerInputModule::ProcessMouseEvent() {
  MouseState& m = GetMousePointerEventData();
  ButtonState& left = m.buttons[0];
  _currentFocusedGameObject = left.data->pointerCurrentRaycast.node;
  ProcessMousePress(left);
  ProcessMove(*left.data);
  ProcessDrag(*left.data);
  for (int b = 1; b < 3; ++b) {
    ProcessMousePress(m.buttons[b]);
    ProcessDrag(*m.buttons[b].data);
  }
  if (left.data->IsScrolling()) {
    Node* scrollHandler = ExecuteEvents::GetEventHandler<IScrollHandler>(left.data->pointerCurrentRaycast.node);
    ExecuteEvents::Execute<IScrollHandler>(scrollHandler, *left.data, &IScrollHandler::OnScroll);
  }
}

void PointerInputModule::ProcessTouchPress(PointerEventData& e, bool pressed, bool released) {
  Node* over = e.pointerCurrentRaycast.node;
  if (pressed) {
    if (e.pointerEnter != over) HandlePointerExitAndEnter(e, over);
    PressBegins(e, over);
  }
  if (released) {
    ReleasePointer(e, over);
    ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(e.pointerEnter, e, &IPointerExitHandler::OnPointerExit);
    e.pointerEnter = nullptr;
    e.hovered.clear();
  }
}

bool PointerInputModule::ProcessTouchEvents() {
  const int n = Input::TouchCount();
  for (int i = 0; i < n; ++i) {
    const Touch& t = Input::GetTouch(i);
    const int id = static_cast<int>(t.fingerId & 0x7fffffff);
    bool created = false;
    PointerEventData& e = GetPointerData(id, created);
    e.Reset();
    if (created || t.began) e.position = t.position;
    e.delta = t.began ? Vec2{} : t.position - e.position;
    e.position = t.position;
    e.button = PointerButton::Left;
    if (EventSystem* es = GetEventSystem()) es->RaycastAll(t.position, _raycastCache);
    const RaycastResult* first = FindFirstRaycast(_raycastCache);
    e.pointerCurrentRaycast = first ? *first : RaycastResult{};
    _raycastCache.clear();
    ProcessTouchPress(e, t.began, t.ended);
    if (!t.ended) {
      ProcessMove(e);
      ProcessDrag(e);
    } else {
      RemovePointerData(id);
    }
  }
  return n > 0;
}

}  // namespace engine::ui
