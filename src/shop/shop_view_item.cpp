/*
 * Fills one shop slot from an icon path, a free flag and a count, and passes the slot's selection
 * on through onSelected.
 */
#include "shop/shop_view_item.h"

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ShopSlotButton::OnSelect(engine::ui::BaseEventData& e) {
  Selectable::OnSelect(e);
  onSelected.Invoke();
}

void ShopViewItem::SetItem(const std::string& icon, bool isFree, int count) {
  _icon = icon;
  const bool shown = !icon.empty();
  if (imageItem) {
    if (shown) imageItem->SetSprite(engine::Sprite::Load(icon, 1));
    imageItem->GetNode()->SetActive(shown);
  }
  if (imageFree) imageFree->GetNode()->SetActive(shown && isFree);
  if (imageBackground) imageBackground->SetSprite(shown ? spriteActiveBackground : spriteInactiveBackground);
  SetCount(count);
}

// A count of 3 shows "x3"; a count of 1 or less hides the text and empties it too.
void ShopViewItem::SetCount(int count) {
  if (!textCount) return;
  textCount->GetNode()->SetActive(count > 1);
  textCount->SetText(count > 1 ? fmt::format("x{0}", count) : std::string());
}
