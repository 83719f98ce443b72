#include "effects/anim_kinds.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr float kPi = 3.14159265358979f;

engine::Vec3 ClampedLerp(engine::Vec3 a, engine::Vec3 b, float k) {
  k = std::clamp(k, 0.0f, 1.0f);
  return a + (b - a) * k;
}
}  // namespace

void AnimAlpha::Start() {
  _image = GetNode()->GetComponent<engine::ui::Image>();
  _sprite = GetNode()->GetComponentInChildren<engine::SpriteRenderer>();
}

void AnimAlpha::Apply(float k) {
  if (!IsPlaying) return;
  if (_image) {
    engine::Color c = _image->GetColor();
    c.a = k;
    _image->SetColor(c);
  }
  if (_sprite) {
    engine::Color c = _sprite->GetColor();
    c.a = k;
    _sprite->SetColor(c);
  }
}

void AnimAnchoredPos::Apply(float k) {
  if (auto* rect = GetNode()->GetComponent<engine::ui::RectTransform>()) {
    const engine::Vec3 p = ClampedLerp(startPos, endPos, k);
    rect->SetAnchoredPosition({p.x, p.y});
  }
}

void AnimMoveTo::OnPlay() { _from = GetNode()->WorldPosition(); }

void AnimMoveTo::Apply(float k) {
  const engine::Node* target = _target.Get();
  GetNode()->SetWorldPosition(ClampedLerp(_from, target ? target->WorldPosition() : _from, k));
}

void AnimMoveToXY::Apply(float k) {
  const engine::Node* target = _target.Get();
  const engine::Vec3 p = ClampedLerp(_from, target ? target->WorldPosition() : _from, k) +
                         engine::Vec3(0, ySinOffsetFactor * std::sin(k * kPi), 0);
  GetNode()->SetWorldPosition({p.x, p.y, _from.z});
}

void AnimScale::Awake() { _rest = GetNode()->LocalScale(); }

void AnimScale::Apply(float k) {
  if (IsPlaying) GetNode()->SetLocalScale(_rest + engine::Vec3(1, 1, 1) * (amplitude * k));
}

void AnimScaleTo::Apply(float k) {
  if (IsPlaying) GetNode()->SetLocalScale(ClampedLerp(_rest, engine::Vec3(1, 1, 1) * endValue, k));
}

void AnimMoveSine::Awake() { _rest = GetNode()->LocalPosition(); }

void AnimMoveSine::Update() {
  period = std::max(period, 0.1f);
  _t = std::fmod(_t + engine::Time::DeltaTime(), period);
  if (_t < 0) _t += period;
  GetNode()->SetLocalPosition(_rest + axis * (amplitude * std::sin(_t / period * 2 * kPi)));
}
