#pragma once
// A menu's button: a click (or submit) sends MenuButtonEvent with its id on the global dispatcher,
// and its selection changes go to the handler its Menu gives it.
#include "engine/math.h"
#include "engine/ui/button.h"
#include "toolkit/button_id.h"
#include "ui/i_zuvo_selectable.h"

namespace Zuvo {

class MenuButton : public engine::ui::Button, public IZuvoSelectable {
 public:
  ButtonID eventID = ButtonID::NONE;
  // The pointer over the button selects it, once the pointer moves: a menu that opens under a
  // resting pointer keeps its own first selection (Escape then Return resumes, never quits).
  bool selectOnHover = true;

  // Sends the button's event, unless its id is NONE.
  void Notify();
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;
  void OnSelect(engine::ui::BaseEventData& e) override;
  void OnDeselect(engine::ui::BaseEventData& e) override;

  void SetSelectionChangeHandler(SelectionChangeHandler handler) override {
    _selectionChangedHandler = std::move(handler);
  }
  engine::ui::Selectable* GetSelectable() override { return this; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Event<>::Token _click = 0;
  // Entered by a pointer that had not moved: it selects when it leaves this position.
  bool _waitingForPointerMove = false;
  engine::Vec2 _restingPointer;
  SelectionChangeHandler _selectionChangedHandler;
  void SelectOnHover();
};

}  // namespace Zuvo
