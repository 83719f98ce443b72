#pragma once
// Lets a shine material find its sprite inside the sprite's texture: when it starts it gives
// the material of its sprite renderer (or, without one, of its UI image) the vector "_UVRect",
// the sprite's rectangle over the texture's size, which the shine maps to the sprite's own
// 0-to-1 range. A sprite packed tightly along its outline has no such rectangle: that is an
// error, and the material is left as it was.
#include "engine/component.h"

namespace engine::ui {
class Image;
}

class SpriteShineFX : public engine::Component {
 public:
  // Gives `image` its own shine material and a SpriteShineFX to map it (scene builders).
  static SpriteShineFX* AddTo(engine::ui::Image* image);

 protected:
  void Start() override;
};
