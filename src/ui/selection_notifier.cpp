#include "ui/selection_notifier.h"

namespace Zuvo {

void SelectionNotifier::OnSelect(engine::ui::BaseEventData&) { onSelected.Invoke(GetNode()); }
void SelectionNotifier::OnDeselect(engine::ui::BaseEventData&) { onDeselected.Invoke(GetNode()); }

}  // namespace Zuvo
