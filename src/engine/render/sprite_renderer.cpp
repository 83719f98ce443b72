#include "engine/render/sprite_renderer.h"

#include "engine/node.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_shine.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};
  const Vec2 size = _drawMode == SpriteDrawMode::Sliced ? _size : _sprite->Size();
  return {-_sprite->pivot.x * size.x, -_sprite->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list, const Affine2& worldToScreen) {
  if (!_sprite) return;
  SpriteQuad q;
  q.sprite = _sprite.get();
  q.rect = LocalBounds();
  q.sliced = _drawMode == SpriteDrawMode::Sliced;
  q.unitsPerPixel = 1.0f / _sprite->pixelsPerUnit;
  q.color = _color * MaterialColor();
  q.flipX = flipX;
  q.flipY = flipY;
  const SortKey key = MakeSortKey();
  const Affine2 toScreen = worldToScreen * Affine2::World(*GetNode());
  DrawSprite(list, key, q, toScreen);
  if (SharedMaterial()) DrawSpriteShine(list, key, q, SharedMaterial().get(), toScreen);
}

}  // namespace engine
