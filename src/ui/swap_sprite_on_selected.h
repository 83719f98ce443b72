#pragma once
// Shows `spriteSelected` on `image` while its control holds the selection, and the image's own
// sprite again once it loses it.
#include "engine/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class Image;
}

class SwapSpriteOnSelected : public engine::Component,
                             public engine::ui::ISelectHandler,
                             public engine::ui::IDeselectHandler {
 public:
  engine::SpritePtr spriteSelected;
  engine::ui::Image* image = nullptr;

  void OnSelect(engine::ui::BaseEventData& e) override;
  void OnDeselect(engine::ui::BaseEventData& e) override;

 private:
  engine::SpritePtr _spriteNotSelected;
  bool _swapped = false;
};
