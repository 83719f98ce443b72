#include "engine/animation/animator.h"

#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/time.h"

namespace engine {

Animator::Animator() {
  _playback.SetEventSink([this](const std::string& name) { onClipEvent.Invoke(name); });
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  SetController(std::move(controller));
}

std::string Animator::Where() const { return GetNode() ? GetNode()->Name() : std::string("(no node)"); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _playback.SetController(std::move(controller));
  Apply();
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (layer != -1 && layer != 0) {
    Log::Error("Animator on {0}: no layer {1}; only layer 0 exists.", Where(), layer);
    return;
  }
  if (!_playback.Play(state, normalizedTime)) {
    Log::Error("Animator on {0}: no state named \"{1}\"; keeping \"{2}\".", Where(), state, CurrentStateName());
    return;
  }
  Apply();
}

void Animator::SetBool(const std::string& name, bool value) {
  if (!_playback.SetBool(name, value)) Log::Warning("Animator on {0}: no bool parameter \"{1}\".", Where(), name);
}

bool Animator::GetBool(const std::string& name) const { return _playback.GetBool(name); }

void Animator::SetColorTarget(std::function<Color()> get, std::function<void(Color)> set) {
  _getColor = std::move(get);
  _setColor = std::move(set);
}

void Animator::Update() {
  const float k = speed > 0 ? speed : 0;  // also NaN
  _playback.Advance(Time::DeltaTime() * k);
  Apply();
}

void Animator::Apply() {
  Node* node = GetNode();
  if (!node || !_playback.Sample(_pose)) return;
  using P = ClipProperty;
  if (_pose.Has(P::PositionX) || _pose.Has(P::PositionY)) {
    Vec3 p = node->LocalPosition();
    if (_pose.Has(P::PositionX)) p.x = _pose.Get(P::PositionX);
    if (_pose.Has(P::PositionY)) p.y = _pose.Get(P::PositionY);
    node->SetLocalPosition(p);
  }
  if (_pose.Has(P::ScaleX) || _pose.Has(P::ScaleY)) {
    Vec3 s = node->LocalScale();
    if (_pose.Has(P::ScaleX)) s.x = _pose.Get(P::ScaleX);
    if (_pose.Has(P::ScaleY)) s.y = _pose.Get(P::ScaleY);
    node->SetLocalScale(s);
  }
  const bool tint = _pose.Has(P::ColorR) || _pose.Has(P::ColorG) || _pose.Has(P::ColorB) || _pose.Has(P::Alpha);
  if (tint) {
    Graphic* graphic = _setColor ? nullptr : node->GetComponent<Graphic>();
    if (_setColor || graphic) {
      Color c = _getColor ? _getColor() : graphic ? graphic->GetColor() : Color::White();
      if (_pose.Has(P::ColorR)) c.r = _pose.Get(P::ColorR);
      if (_pose.Has(P::ColorG)) c.g = _pose.Get(P::ColorG);
      if (_pose.Has(P::ColorB)) c.b = _pose.Get(P::ColorB);
      if (_pose.Has(P::Alpha)) c.a = _pose.Get(P::Alpha);
      if (_setColor)
        _setColor(c);
      else if (c != graphic->GetColor())
        graphic->SetColor(c);
    }
  }
  if (_pose.sprite && *_pose.sprite != _sprite) {
    _sprite = *_pose.sprite;
    onSpriteChanged.Invoke(_sprite);
  }
}

}  // namespace engine
