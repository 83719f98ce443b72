#include "engine/ui/image.h"

#include "engine/node.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_shine.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::SetNativeSize() {
  auto* rt = GetNode()->GetComponent<RectTransform>();
  if (!rt || !_sprite) return;
  const float k = 100.0f / _sprite->pixelsPerUnit;
  rt->SetAnchors(rt->AnchorMin(), rt->AnchorMin());
  rt->SetSizeDelta({_sprite->rect.w * k, _sprite->rect.h * k});
}

void Image::DrawOnCanvas(const CanvasDrawContext& ctx) {
  auto* rt = GetNode()->GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->GetRect();
  if (preserveAspect && _sprite && _type == ImageType::Simple && _sprite->rect.h > 0 && r.h > 0) {
    const float want = _sprite->rect.w / _sprite->rect.h;
    if (r.w / r.h > want) {
      const float w = r.h * want;
      r.x += (r.w - w) * rt->Pivot().x;
      r.w = w;
    } else {
      const float h = r.w / want;
      r.y += (r.h - h) * rt->Pivot().y;
      r.h = h;
    }
  }
  Color c = _color * canvasTint;
  if (material) c = c * material->GetColor();
  c.a *= ctx.alpha;
  SpriteQuad q;
  q.sprite = _sprite.get();  // none: a plain fill, which the software renderer does fastest
  q.rect = r;
  q.sliced = _type == ImageType::Sliced;
  const float ppu = _sprite ? _sprite->pixelsPerUnit : 100.0f;
  q.unitsPerPixel = ctx.referencePixelsPerUnit / ppu / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
  q.color = c;
  DrawSprite(ctx.list, ctx.key, q, ctx.toScreen);
  if (material) DrawSpriteShine(ctx.list, ctx.key, q, material.get(), ctx.toScreen);
}

}  // namespace engine::ui
