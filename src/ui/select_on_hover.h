#pragma once
// Gives the selection to its control when the pointer enters it, if the control is
// interactable: for controls that do not do so themselves.
#include "engine/component.h"
#include "engine/ui/event_handlers.h"

class SelectOnHover : public engine::Component, public engine::ui::IPointerEnterHandler {
 public:
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
};
