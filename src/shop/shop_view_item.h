#pragma once
// One slot of the shop screen: the item's picture, a badge on free entries, a background that
// is lit while the slot holds something, and "xN" when the entry stands for several. The slot
// is a selectable control: the keys and the pad move onto it, a click selects it (and does
// nothing more), and it tells the shop when it takes the selection.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class ShopSlotButton : public engine::ui::Selectable {
 public:
  engine::Event<> onSelected;
  void OnSelect(engine::ui::BaseEventData& e) override;
};

class ShopViewItem : public engine::Component {
 public:
  // Set by the builder.
  engine::ui::Image* imageItem = nullptr;
  engine::ui::Image* imageFree = nullptr;
  engine::ui::Image* imageBackground = nullptr;
  std::shared_ptr<engine::Sprite> spriteActiveBackground;
  std::shared_ptr<engine::Sprite> spriteInactiveBackground;
  ShopSlotButton* button = nullptr;
  engine::ui::Text* textCount = nullptr;

  // Shows `icon` (a sprite path; empty for an empty slot), the free badge when `isFree` and
  // there is an icon, and the count.
  void SetItem(const std::string& icon, bool isFree, int count);
  // "x" and the count, shown only above 1.
  void SetCount(int count);
  bool HasItem() const { return !_icon.empty(); }
  const std::string& Icon() const { return _icon; }

 private:
  std::string _icon;
};
