#pragma once
// A push button: a left click or a submit while selected raises onClick, when it is interactable.
#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;
  // Raises onClick if the button is active and interactable (what a click or submit does).
  void Press();

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
};

}  // namespace engine::ui
