#include "toolkit/tween_system.h"

namespace SimpleTween {

TweenSystem::~TweenSystem() { Clear(); }

namespace {
// A tween of `type` on `instance`, its target handle and duration set; the caller adds the ends.
Tween NewTween(Tween::TypeID type, engine::Node* instance, float duration) {
  Tween tween;
  tween.typeID = type;
  tween.target = Zuvo::NodeHandle::Of(instance);
  tween.targetTransform = instance;
  tween.duration = duration;
  return tween;
}
}  // namespace

void TweenSystem::Position(engine::Node* instance, engine::Vec3 endPosition, float duration, int tag) {
  if (!instance || instance->IsDestroyed()) return;
  Tween tween = NewTween(Tween::TypeID::Position, instance, duration);
  tween.positionStart = instance->WorldPosition();
  tween.positionEnd = endPosition;
  AddTween(std::move(tween), tag);
}

void TweenSystem::Scale(engine::Node* instance, engine::Vec3 endScale, float duration, int tag) {
  if (!instance || instance->IsDestroyed()) return;
  Tween tween = NewTween(Tween::TypeID::Scale, instance, duration);
  tween.scaleStart = instance->LocalScale();
  tween.scaleEnd = endScale;
  AddTween(std::move(tween), tag);
}

void TweenSystem::Scale(engine::Node* instance, float endScale, float duration, int tag) {
  Scale(instance, engine::Vec3{endScale, endScale, endScale}, duration, tag);
}

void TweenSystem::UIColor(engine::Node* instance, engine::Color endColor, float duration, int tag) {
  if (!instance || instance->IsDestroyed()) return;
  const engine::Graphic* first = instance->GetComponentInChildren<engine::Graphic>();
  if (!first) return;
  Tween tween = NewTween(Tween::TypeID::UIColor, instance, duration);
  tween.colorStart = first->GetColor();
  tween.colorEnd = endColor;
  AddTween(std::move(tween), tag);
}

void TweenSystem::AddTween(Tween tween, int tag) {
  tween.Prepare();
  _tweens.push_back(std::move(tween));
  _tweenTimes.push_back(0);
  _tweenTags.push_back(tag);
}

void TweenSystem::Update(float dt) {
  for (float& t : _tweenTimes) t += dt;
  // Newest first: of two tweens of one kind on one object, the older one writes last and wins.
  for (int i = static_cast<int>(_tweens.size()) - 1; i >= 0; --i) {
    Tween& tween = _tweens[static_cast<size_t>(i)];
    if (tween.IsDead() || tween.Apply(_tweenTimes[static_cast<size_t>(i)])) RemoveTween(i);
  }
}

bool TweenSystem::IsTagActive(int tag) const {
  for (size_t i = 0; i < _tweens.size(); ++i)
    if (_tweenTags[i] == tag && !_tweens[i].IsDead()) return true;
  return false;
}

void TweenSystem::Kill(engine::Node* instance, Tween::TypeID typeID) {
  if (!instance) return;
  for (Tween& tween : _tweens)
    if (tween.typeID == typeID && tween.target.Get() == instance) {
      tween.Kill();
      return;
    }
}

void TweenSystem::KillTag(int tag) {
  for (size_t i = 0; i < _tweens.size(); ++i)
    if (_tweenTags[i] == tag) _tweens[i].Kill();
}

void TweenSystem::RemoveTween(int index) {
  if (index < 0 || index >= static_cast<int>(_tweens.size())) return;
  _tweens[static_cast<size_t>(index)].Cleanup();
  _tweens.erase(_tweens.begin() + index);
  _tweenTimes.erase(_tweenTimes.begin() + index);
  _tweenTags.erase(_tweenTags.begin() + index);
}

void TweenSystem::Clear() {
  for (Tween& tween : _tweens) tween.Cleanup();
  _tweens.clear();
  _tweenTimes.clear();
  _tweenTags.clear();
}

}  // namespace SimpleTween
