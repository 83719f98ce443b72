#pragma once
// Shows whether the level music is muted: one sprite or the other on an image, drawn when
// enabled and again at each change of the mute flag it watches while enabled.
#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "toolkit/bool_property.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace Zuvo {

class MuteButton : public engine::Component {
 public:
  std::shared_ptr<const engine::Sprite> mutedSprite;
  std::shared_ptr<const engine::Sprite> notMutedSprite;
  engine::ui::Image* imageToSwap = nullptr;
  // The level music's mute flag (the options' `levelMusicMuted`); set before the first enable.
  Property::BoolProperty* mutedFlag = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw(bool muted);
  engine::Event<bool>::Token _token = 0;
};

}  // namespace Zuvo
