#include "effects/sprite_shine_fx.h"

#include <memory>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

SpriteShineFX* SpriteShineFX::AddTo(engine::ui::Image* image) {
  if (!image) return nullptr;
  image->material = std::make_shared<engine::Material>(std::string(engine::SHADER_SPRITE_SHINE));
  return image->GetNode()->AddComponent<SpriteShineFX>();
}

void SpriteShineFX::Start() {
  engine::SpritePtr sprite;
  engine::Material* material = nullptr;
  if (auto* renderer = GetNode()->GetComponent<engine::SpriteRenderer>()) {
    sprite = renderer->GetSprite();
    material = renderer->SharedMaterial().get();
  } else if (auto* image = GetNode()->GetComponent<engine::ui::Image>()) {
    sprite = image->GetSprite();
    material = image->material.get();
  } else {
    return;
  }
  if (!sprite || !material || !sprite->texture) return;
  if (sprite->packingMode != engine::SpritePackingMode::Rectangle) {
    engine::Log::Error("Sprite packing mode is not supported");
    return;
  }
  const float w = static_cast<float>(sprite->texture->Width()), h = static_cast<float>(sprite->texture->Height());
  if (!(w > 0) || !(h > 0)) return;
  const engine::Rect r = sprite->rect;
  material->SetVector("_UVRect", {r.x / w, r.y / h, (r.x + r.w) / w, (r.y + r.h) / h});
}
