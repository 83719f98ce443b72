#pragma once
// Draws a sprite at its node: simple (the sprite's own size, about its pivot) or sliced (nine-
// slice stretched to `Size()`), tinted by its colour times the material's "_Color".
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color c) { _color = c; }
  SpriteDrawMode DrawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
  // Size in world units used by the sliced mode; simple draws use the sprite's own size.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  bool flipX = false;
  bool flipY = false;

  // The rectangle drawn, in the node's local space (empty without a sprite).
  Rect LocalBounds() const;
  void Draw(DrawList& list, const Affine2& worldToScreen) override;

 private:
  SpritePtr _sprite;
  Color _color = Color::White();
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  Vec2 _size{1, 1};
};

}  // namespace engine
