#include "ui/button_selector.h"

#include "engine/node.h"
#include "ui/selection_notifier.h"

namespace Zuvo {

void ButtonSelector::OnEnable() {
  for (SelectionNotifier* n : notifiers) {
    if (!n) continue;
    _subscriptions.push_back({NodeHandle::Of(n->GetNode()), n,
                              n->onSelected.Subscribe([this](engine::Node* o) { Selected(o); }),
                              n->onDeselected.Subscribe([this](engine::Node* o) { Deselected(o); })});
  }
}

void ButtonSelector::OnDisable() {
  for (Subscription& s : _subscriptions) {
    if (!s.node.Get()) continue;
    s.notifier->onSelected.Unsubscribe(s.selected);
    s.notifier->onDeselected.Unsubscribe(s.deselected);
  }
  _subscriptions.clear();
}

void ButtonSelector::Selected(engine::Node* object) {
  _selectedObject = NodeHandle::Of(object);
  Refresh();
}

void ButtonSelector::Deselected(engine::Node* object) {
  if (_selectedObject.Get() == object) _selectedObject.Clear();
  Refresh();
}

void ButtonSelector::Refresh() {
  engine::Node* selected = _selectedObject.Get();
  if (!selected) {
    ShowFrameChildren(GetNode(), false);
    return;
  }
  ShowFrameChildren(GetNode(), true);
  PlaceFrameOn(GetNode(), selected, parentToButton, placement);
}

}  // namespace Zuvo
