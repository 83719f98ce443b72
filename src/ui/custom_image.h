#pragma once
// A textured quad the size of its rectangle, centred on the node's origin, with a texture
// coordinate chosen per corner (to show a picture turned or mirrored without new art).
// Coordinates count from the texture's bottom-left corner. By default the corners take
// bottom-left (0, 1), top-left (1, 1), top-right (1, 0), bottom-right (0, 0).
#include "engine/graphic.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_element.h"

namespace Zuvo {

class CustomImage : public engine::Graphic, public engine::ui::CanvasElement {
 public:
  std::shared_ptr<const engine::Texture> texture;  // none: a plain colour
  engine::Vec2 uv0{0, 1};                          // bottom-left corner
  engine::Vec2 uv1{1, 1};                          // top-left corner
  engine::Vec2 uv2{1, 0};                          // top-right corner
  engine::Vec2 uv3{0, 0};                          // bottom-right corner

  void DrawOnCanvas(const engine::ui::CanvasDrawContext& context) override;
};

}  // namespace Zuvo
