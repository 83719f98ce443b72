#include "grid_view/grid_fx_sprite.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

void GridFxSprite::Start() {
  _renderer = GetNode()->GetComponent<engine::SpriteRenderer>();
  _baseScale = GetNode()->LocalScale();
  Apply();
}

void GridFxSprite::Update() {
  if (_done) return;
  _age += engine::Time::DeltaTime();
  Apply();
  if (_age >= lifetime) {
    _done = true;
    GetNode()->Destroy();
  }
}

void GridFxSprite::Apply() {
  const float k = lifetime > 0 ? std::clamp(_age / lifetime, 0.0f, 1.0f) : 1.0f;
  const float s = engine::Lerp(startScale, endScale, k);
  GetNode()->SetLocalScale({_baseScale.x * s, _baseScale.y * s, _baseScale.z});
  GetNode()->SetLocalRotation(spin * k);
  if (_renderer) {
    engine::Color c = _renderer->GetColor();
    c.a = engine::Lerp(startAlpha, endAlpha, k);
    _renderer->SetColor(c);
  }
}
