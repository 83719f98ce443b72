#pragma once
// The game's minimal tweener: moves, scales or recolours scene objects linearly over a duration.
// The root object owns one and advances it once per frame with its unscaled frame time, so
// tweens run on while a level is paused.
//
//   game.tweener.Position(monster, anchor->WorldPosition(), 0.2f, MONSTER_SWITCH_TWEEN_TAG);
//   if (!game.tweener.IsTagActive(MONSTER_SWITCH_TWEEN_TAG)) ...
//
// A tween whose object is destroyed is dropped at the next update. Updates allocate nothing.
#include <vector>

#include "toolkit/tween.h"

namespace SimpleTween {

class TweenSystem {
 public:
  TweenSystem() = default;
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // World position from its current value to `endPosition`.
  void Position(engine::Node* instance, engine::Vec3 endPosition, float duration, int tag);
  // Local scale from its current value to `endScale`.
  void Scale(engine::Node* instance, engine::Vec3 endScale, float duration, int tag);
  void Scale(engine::Node* instance, float endScale, float duration, int tag);
  // From the colour of the first graphic on the object or its active descendants to `endColor`,
  // applied to all of its graphics; nothing when it has no graphic.
  void UIColor(engine::Node* instance, engine::Color endColor, float duration, int tag);

  // Prepares the tween and appends it with elapsed time 0 and `tag`.
  void AddTween(Tween tween, int tag);
  void Update(float dt);

  // Whether a live tween carries `tag` (killed tweens and tweens of destroyed objects do not
  // count, although they leave the list only at the next update).
  bool IsTagActive(int tag) const;
  // Kills the oldest live tween of `instance` of that type; the others are untouched.
  void Kill(engine::Node* instance, Tween::TypeID typeID);
  // Kills every live tween carrying `tag`.
  void KillTag(int tag);
  void RemoveTween(int index);

  // Drops every tween (tests, shutdown).
  void Clear();
  int Count() const { return static_cast<int>(_tweens.size()); }

 private:
  std::vector<Tween> _tweens;
  std::vector<float> _tweenTimes;
  std::vector<int> _tweenTags;
};

}  // namespace SimpleTween
