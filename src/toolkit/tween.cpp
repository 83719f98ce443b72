#include "toolkit/tween.h"

#include <algorithm>

namespace SimpleTween {

engine::Graphic* TweenGraphic::Get() const {
  engine::Node* owner = node.Get();
  if (!owner) return nullptr;
  for (const auto& c : owner->Components())
    if (c.get() == component) return dynamic_cast<engine::Graphic*>(c.get());
  return nullptr;
}

bool Tween::Apply(float time) {
  // A tween without duration is at its end at once (and never divides 0 by 0).
  const float k = duration > 0 ? std::min(time / duration, 1.0f) : 1.0f;
  switch (typeID) {
    case TypeID::Position: Apply_Position(k); break;
    case TypeID::Scale: Apply_Scale(k); break;
    case TypeID::UIColor: Apply_UIColor(k); break;
  }
  return time >= duration;
}

void Tween::Prepare() {
  if (typeID != TypeID::UIColor) return;
  engine::Node* node = target.Get();
  if (!node) return;
  std::vector<engine::Graphic*>* found = Private::ListPool<engine::Graphic*>::Use();
  node->GetComponentsInChildren<engine::Graphic>(*found, /*includeInactive=*/true);
  targetGraphics = Private::ListPool<TweenGraphic>::Use();
  for (engine::Graphic* g : *found)
    targetGraphics->push_back({g, g, g->GetNode() == node ? target : Zuvo::NodeHandle::Of(g->GetNode())});
  Private::ListPool<engine::Graphic*>::Dispose(found);
}

void Tween::Cleanup() {
  if (!targetGraphics) return;
  Private::ListPool<TweenGraphic>::Dispose(targetGraphics);
  targetGraphics = nullptr;
}

void Tween::Apply_Position(float k) {
  if (engine::Node* node = target.Get()) node->SetWorldPosition(engine::Lerp(positionStart, positionEnd, k));
}

void Tween::Apply_Scale(float k) {
  if (engine::Node* node = target.Get()) node->SetLocalScale(engine::Lerp(scaleStart, scaleEnd, k));
}

void Tween::Apply_UIColor(float k) {
  if (!targetGraphics) return;
  const engine::Color color = engine::Lerp(colorStart, colorEnd, k);
  for (const TweenGraphic& g : *targetGraphics)
    if (engine::Graphic* graphic = g.Get()) graphic->SetColor(color);
}

}  // namespace SimpleTween
