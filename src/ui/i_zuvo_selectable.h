#pragma once
// A control a Menu can gather: it hands out its selectable (for the menu's navigation links) and
// tells one handler whenever it gains or loses the selection, with its own rectangle (what a
// highlight frame moves onto).
#include <functional>

namespace engine::ui {
class RectTransform;
class Selectable;
}  // namespace engine::ui

namespace Zuvo {

using SelectionChangeHandler = std::function<void(bool isSelected, engine::ui::RectTransform* rect)>;

class IZuvoSelectable {
 public:
  virtual ~IZuvoSelectable() = default;
  virtual void SetSelectionChangeHandler(SelectionChangeHandler handler) = 0;
  virtual engine::ui::Selectable* GetSelectable() = 0;
};

}  // namespace Zuvo
