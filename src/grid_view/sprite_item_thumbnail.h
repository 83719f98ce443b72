#pragma once
// The drop pictogram at the end of a clue strip: shows the item lying on that line, and blinks
// once it has lain there for the tuning's blink time (its life is nearly over).
#include <functional>

#include "engine/component.h"
#include "engine/render/sprite.h"
#include "toolkit/item_id.h"

namespace engine {
class SpriteRenderer;
}

class SpriteItemThumbnail : public engine::Component {
 public:
  // Shown for the first half of every period while blinking.
  static constexpr float BLINK_PERIOD = 0.4f;

  // Where pictograms come from: the item table once it is loaded; until then the grid's own
  // placeholder pictures.
  using PictogramSource = std::function<engine::SpritePtr(ItemID)>;
  static void SetPictogramSource(PictogramSource source);
  static engine::SpritePtr GetPictogram(ItemID id);
  static void ResetStatics();

  // Holds `id` from now on (age 0, not blinking); None hides the pictogram.
  void Reset(ItemID id);
  ItemID Item() const { return _item; }
  float Age() const { return _age; }
  bool IsBlinking() const { return _blinking; }
  // Whether the pictogram is drawn this frame.
  bool IsShown() const;

 protected:
  void Update() override;

 private:
  engine::SpriteRenderer* Renderer();
  engine::SpriteRenderer* _renderer = nullptr;
  ItemID _item = ItemID::None;
  float _age = 0;
  bool _blinking = false;
  float _blinkAge = 0;  // time since blinking started
};
