#include "grid_view/char_sprite.h"

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "grid_view/char_image_atlas.h"

engine::SpriteRenderer* CharSprite::GetRenderer() const {
  if (!_renderer && GetNode()) _renderer = GetNode()->GetComponent<engine::SpriteRenderer>();
  return _renderer;
}

void CharSprite::Set(const std::string& key) {
  _key = key;
  if (engine::SpriteRenderer* r = GetRenderer()) r->SetSprite(atlas ? atlas->GetSprite(key) : nullptr);
}

engine::Color CharSprite::color() const {
  const engine::SpriteRenderer* r = GetRenderer();
  return r ? r->GetColor() : engine::Color::White();
}

void CharSprite::SetColor(engine::Color c) {
  if (engine::SpriteRenderer* r = GetRenderer()) r->SetColor(c);
}
