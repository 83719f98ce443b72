#include "ui/menu_button_selector.h"

#include "engine/node.h"
#include "engine/ui/rect_transform.h"

namespace Zuvo {

void MenuButtonSelector::OnMenuButtonSelected(engine::ui::RectTransform* rect) {
  ShowFrameChildren(GetNode(), true);
  if (rect) PlaceFrameOn(GetNode(), rect->GetNode(), parentToButton, placement);
}

void MenuButtonSelector::OnMenuButtonUnselected() { ShowFrameChildren(GetNode(), false); }

}  // namespace Zuvo
