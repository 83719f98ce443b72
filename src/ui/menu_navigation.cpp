#include "ui/menu_navigation.h"

#include "engine/ui/selectable.h"

namespace Zuvo {

namespace {
// Interactable by its own flag, and active: a hidden button is no place to move to.
bool Reachable(const engine::ui::Selectable* b) { return b && b->Interactable() && b->IsActiveAndEnabled(); }

engine::ui::Selectable* Step(const std::vector<engine::ui::Selectable*>& buttons, int start, int direction) {
  const int n = static_cast<int>(buttons.size());
  if (n == 0) return nullptr;
  int i = start;
  for (int steps = 0; steps < n - 1; ++steps) {
    i = ((i + direction) % n + n) % n;
    if (Reachable(buttons[static_cast<size_t>(i)])) return buttons[static_cast<size_t>(i)];
  }
  return nullptr;
}

void Loop(const std::vector<engine::ui::Selectable*>& buttons, bool vertical) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    engine::ui::Navigation nav;
    nav.mode = engine::ui::NavigationMode::Explicit;
    engine::ui::Selectable* prev = MenuNavigation::GetPreviousInteractable(buttons, static_cast<int>(i));
    engine::ui::Selectable* next = MenuNavigation::GetNextInteractable(buttons, static_cast<int>(i));
    (vertical ? nav.selectOnUp : nav.selectOnLeft) = prev;
    (vertical ? nav.selectOnDown : nav.selectOnRight) = next;
    buttons[i]->navigation = nav;
  }
}
}  // namespace

void MenuNavigation::LoopVertical(const std::vector<engine::ui::Selectable*>& buttons) { Loop(buttons, true); }
void MenuNavigation::LoopHorizontal(const std::vector<engine::ui::Selectable*>& buttons) { Loop(buttons, false); }

engine::ui::Selectable* MenuNavigation::GetPreviousInteractable(const std::vector<engine::ui::Selectable*>& buttons,
                                                                int startIndex) {
  return Step(buttons, startIndex, -1);
}

engine::ui::Selectable* MenuNavigation::GetNextInteractable(const std::vector<engine::ui::Selectable*>& buttons,
                                                            int startIndex) {
  return Step(buttons, startIndex, +1);
}

}  // namespace Zuvo
