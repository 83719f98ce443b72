#pragma once
// A plain click target (an arrow, a picture): a left pointer click tells its listeners. It is
// no selectable control, so it neither takes the selection nor answers submit.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/event_handlers.h"

class Clickable : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Event<> onClick;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};
