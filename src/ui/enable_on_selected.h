#pragma once
// Shows its own graphic (a glow, a cursor) only while the notifier's control holds the selection.
#include "engine/component.h"
#include "engine/event.h"
#include "toolkit/node_handle.h"

namespace Zuvo {
class SelectionNotifier;
}

class EnableOnSelected : public engine::Component {
 public:
  Zuvo::SelectionNotifier* notifier = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool shown);
  Zuvo::NodeHandle _notifierNode;  // a notifier destroyed first is never touched
  engine::Event<engine::Node*>::Token _selected = 0, _deselected = 0;
};
