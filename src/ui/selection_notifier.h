#pragma once
// Tells its listeners when the control on its node gains or loses the UI selection, passing its
// own node: highlight frames (ButtonSelector) and selection looks (EnableOnSelected) listen.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/event_handlers.h"

namespace Zuvo {

class SelectionNotifier : public engine::Component,
                          public engine::ui::ISelectHandler,
                          public engine::ui::IDeselectHandler {
 public:
  engine::Event<engine::Node*> onSelected;
  engine::Event<engine::Node*> onDeselected;

  void OnSelect(engine::ui::BaseEventData& e) override;
  void OnDeselect(engine::ui::BaseEventData& e) override;
};

}  // namespace Zuvo
