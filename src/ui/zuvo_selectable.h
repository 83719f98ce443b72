#pragma once
// A plain selectable control that a Menu can gather: it reports its selection changes to the
// menu's handler and takes the selection when the pointer enters it (if SelectOnHover and it
// is interactable).
#include "engine/ui/selectable.h"
#include "ui/i_zuvo_selectable.h"

namespace Zuvo {

class ZuvoSelectable : public engine::ui::Selectable, public IZuvoSelectable {
 public:
  bool SelectOnHover = true;

  void SetSelectionChangeHandler(SelectionChangeHandler handler) override {
    _selectionChangedHandler = std::move(handler);
  }
  engine::ui::Selectable* GetSelectable() override { return this; }

  void OnSelect(engine::ui::BaseEventData& e) override;
  void OnDeselect(engine::ui::BaseEventData& e) override;
  void OnPointerEnter(engine::ui::PointerEventData& e) override;

 private:
  SelectionChangeHandler _selectionChangedHandler;
};

// Calls `handler` (if any) with the selection state and the rectangle of `selectable`'s node.
void NotifySelectionChange(const SelectionChangeHandler& handler, engine::ui::Selectable& selectable, bool selected);

}  // namespace Zuvo
