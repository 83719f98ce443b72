#include "ui/custom_image.h"

#include "engine/node.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Zuvo {

void CustomImage::DrawOnCanvas(const engine::ui::CanvasDrawContext& ctx) {
  auto* rt = GetNode()->GetComponent<engine::ui::RectTransform>();
  if (!rt) return;
  const engine::Vec2 half = rt->Size() * 0.5f;
  const engine::Vec2 corners[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  const engine::Vec2 uvs[4] = {uv0, uv1, uv2, uv3};
  engine::Color c = _color * canvasTint;
  c.a *= ctx.alpha;
  ctx.list.Begin(texture.get(), ctx.key);
  const uint32_t first = ctx.list.NextVertex();
  for (int i = 0; i < 4; ++i) {
    // The draw list counts texture rows from the top.
    ctx.list.AddVertex(ctx.toScreen.Apply(corners[i]), c, {uvs[i].x, 1 - uvs[i].y});
  }
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ctx.list.AddIndex(first + i);
}

}  // namespace Zuvo
