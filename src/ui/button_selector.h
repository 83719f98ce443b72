#pragma once
// A highlight frame over a group of controls: it listens to each control's SelectionNotifier,
// sits on the one selected, and hides when the selection leaves them all (to a control of
// another menu, or to nothing).
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "toolkit/node_handle.h"
#include "ui/selection_frame.h"

namespace Zuvo {

class SelectionNotifier;

class ButtonSelector : public engine::Component {
 public:
  using Placement = SiblingPlacement;
  std::vector<SelectionNotifier*> notifiers;
  // Becomes the selected control's child (it then moves and scales with it) instead of
  // staying under its own parent.
  bool parentToButton = false;
  Placement placement = Placement::LastSibling;

  engine::Node* SelectedObject() const { return _selectedObject.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Subscription {
    NodeHandle node;  // the notifier's node, so a notifier destroyed first is never touched
    SelectionNotifier* notifier;
    engine::Event<engine::Node*>::Token selected, deselected;
  };
  void Selected(engine::Node* object);
  void Deselected(engine::Node* object);
  void Refresh();
  NodeHandle _selectedObject;
  std::vector<Subscription> _subscriptions;
};

}  // namespace Zuvo
