#pragma once
// Looping navigation over a row or column of buttons, some of which may be greyed out: each
// button's neighbour is the next interactable one (wrapping round), so the keys and the pad
// skip a locked entry instead of stopping on it. Apply it again whenever the buttons'
// interactability changes (a popup does so each time it is shown).
#include <vector>

namespace engine::ui {
class Selectable;
}

namespace Zuvo {

class MenuNavigation {
 public:
  // Up and down links; left and right are left empty.
  static void LoopVertical(const std::vector<engine::ui::Selectable*>& buttons);
  // Left and right links; up and down are left empty.
  static void LoopHorizontal(const std::vector<engine::ui::Selectable*>& buttons);
  // The first reachable button stepping backwards (forwards) from `startIndex`, wrapping
  // round, never `startIndex` itself; null when there is none.
  static engine::ui::Selectable* GetPreviousInteractable(const std::vector<engine::ui::Selectable*>& buttons,
                                                         int startIndex);
  static engine::ui::Selectable* GetNextInteractable(const std::vector<engine::ui::Selectable*>& buttons,
                                                     int startIndex);
};

}  // namespace Zuvo
