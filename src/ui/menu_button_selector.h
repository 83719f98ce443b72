#pragma once
// A highlight frame that jumps onto the menu button being selected and hides when none is. Its
// two handlers are wired by the scene that builds the menu (to a SelectionNotifier, a menu
// button's selection events...).
#include "engine/component.h"
#include "ui/selection_frame.h"

namespace engine::ui {
class RectTransform;
}

namespace Zuvo {

class MenuButtonSelector : public engine::Component {
 public:
  using Placement = SiblingPlacement;
  // Becomes the button's child (it then moves and scales with it) instead of staying put.
  bool parentToButton = false;
  Placement placement = Placement::LastSibling;

  void OnMenuButtonSelected(engine::ui::RectTransform* rect);
  void OnMenuButtonUnselected();
};

}  // namespace Zuvo
