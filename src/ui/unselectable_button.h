#pragma once
// A click target that never takes the selection (on-screen controls, picture buttons): a left
// click sends MenuButtonEvent with its id (unless NONE), then calls onClick, then raises
// onClickEvent. Under a canvas group that is not interactable (a covered panel), a click does
// nothing at all.
#include <functional>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/event_handlers.h"
#include "toolkit/button_id.h"

class UnselectableButton : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  Zuvo::ButtonID buttonID = Zuvo::ButtonID::NONE;
  std::function<void()> onClick;
  engine::Event<> onClickEvent;

  void OnPointerClick(engine::ui::PointerEventData& e) override;
};
