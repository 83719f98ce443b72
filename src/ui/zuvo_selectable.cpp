#include "ui/zuvo_selectable.h"

#include "engine/node.h"
#include "engine/ui/rect_transform.h"

namespace Zuvo {

void NotifySelectionChange(const SelectionChangeHandler& handler, engine::ui::Selectable& selectable, bool selected) {
  if (handler) handler(selected, selectable.GetNode()->GetComponent<engine::ui::RectTransform>());
}

void ZuvoSelectable::OnSelect(engine::ui::BaseEventData& e) {
  Selectable::OnSelect(e);
  NotifySelectionChange(_selectionChangedHandler, *this, true);
}

void ZuvoSelectable::OnDeselect(engine::ui::BaseEventData& e) {
  Selectable::OnDeselect(e);
  NotifySelectionChange(_selectionChangedHandler, *this, false);
}

void ZuvoSelectable::OnPointerEnter(engine::ui::PointerEventData& e) {
  Selectable::OnPointerEnter(e);
  // A greyed control is not worth the selection.
  if (SelectOnHover && IsInteractable()) Select();
}

}  // namespace Zuvo
