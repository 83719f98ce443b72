#pragma once
// A button without a selection look of its own: a left pointer click, or submit while it holds
// the selection, raises onClick when it is interactable.
#include "engine/ui/event_handlers.h"
#include "ui/p_interactable.h"

class PButton : public PInteractable, public engine::ui::IPointerClickHandler, public engine::ui::ISubmitHandler {
 public:
  engine::Event<> onClick;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnSubmit(engine::ui::BaseEventData& e) override;
};
