#include "ui/swap_sprite_on_selected.h"

#include "engine/ui/image.h"

void SwapSpriteOnSelected::OnSelect(engine::ui::BaseEventData&) {
  if (!image || _swapped) return;
  _spriteNotSelected = image->GetSprite();
  image->SetSprite(spriteSelected);
  _swapped = true;
}

void SwapSpriteOnSelected::OnDeselect(engine::ui::BaseEventData&) {
  // Only a sprite it swapped is given back: a deselect alone leaves the image as it is.
  if (!image || !_swapped) return;
  image->SetSprite(_spriteNotSelected);
  _swapped = false;
}
