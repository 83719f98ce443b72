#pragma once
// The small interfaces a component implements to receive UI events, and the dispatch helpers.
// A component gets an event only while it is active and enabled.
#include "engine/node.h"
#include "engine/ui/event_data.h"

namespace engine::ui {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(BaseEventData& e) = 0;
};
class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(BaseEventData& e) = 0;
};

namespace ExecuteEvents {

// Calls `fn` on every active, enabled component of `node` that implements H; true if any did.
template <class H, class Arg, class D>
bool Execute(Node* node, D& data, void (H::*fn)(Arg&)) {
  if (!node || !node->ActiveInHierarchy()) return false;
  bool any = false;
  // By index: a handler may add components to this node while it runs.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    Component* c = node->Components()[i].get();
    auto* h = dynamic_cast<H*>(c);
    if (!h || !c->IsActiveAndEnabled()) continue;
    (h->*fn)(data);
    any = true;
  }
  return any;
}

template <class H>
bool CanHandle(const Node* node) {
  if (!node || !node->ActiveInHierarchy()) return false;
  for (auto& c : node->Components())
    if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return true;
  return false;
}

// The first node from `node` up through its parents that handles H; null when none.
template <class H>
Node* GetEventHandler(Node* node) {
  for (Node* n = node; n; n = n->Parent())
    if (CanHandle<H>(n)) return n;
  return nullptr;
}

// Sends the event to the first handler from `node` upward; returns the node that handled it.
template <class H, class Arg, class D>
Node* ExecuteHierarchy(Node* node, D& data, void (H::*fn)(Arg&)) {
  Node* target = GetEventHandler<H>(node);
  if (target) Execute<H>(target, data, fn);
  return target;
}

}  // namespace ExecuteEvents

}  // namespace engine::ui
