#pragma once
// The hero's figure on the map: the look of the hero chosen in the save, idle while standing,
// walking while the position changes, mirrored when walking right (the frames face left), and
// the win pose after a won level.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/render/sprite.h"
#include "toolkit/gender.h"

namespace engine {
class SpriteRenderer;
}

class ViewMapPlayer : public engine::Component {
 public:
  enum class Anim { Idle, Walk, Win };

  engine::SpriteRenderer* body = nullptr;

  // Loads the frames of that hero (the girl for Woman, the boy otherwise).
  void SetGender(Gender gender);
  bool IsGirl() const { return _isGirl; }
  // The state name of the current animation ("girl_walk").
  std::string CurrentAnimName() const;
  Anim Current() const { return _current; }

  void PlayIdle() { PlayAnim(Anim::Idle, 0); }
  void PlayWalk() { PlayAnim(Anim::Walk, 0); }
  // Nothing while walking; otherwise the win pose after `delay` seconds.
  void PlayWin(float delay);
  void PlayAnim(Anim anim, float delay);
  // One frame of the figure at `x, y` (world units), facing right or left.
  void Step(float dt, float x, float y, bool facesRight);

 private:
  void Play(Anim anim);
  std::vector<engine::SpritePtr> _idle, _walk, _win;
  bool _isGirl = false;
  bool _loaded = false;
  Anim _current = Anim::Idle;
  Anim _pending = Anim::Idle;
  float _pendingDelay = -1;  // below 0: nothing pending
  float _clock = 0;
  float _lastX = 0, _lastY = 0;
  bool _hasLast = false;
  bool _wasMoving = false;
};
