#pragma once
// A sound tied to an animation state: while the animator on the same node is in the named
// state the clip plays (started once, not restarted while it plays), and leaving the state
// stops it. Footsteps while walking, a hum while a gate glows.
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Zuvo {

class AnimationSound : public engine::Component {
 public:
  std::string animationStateName;
  std::shared_ptr<const engine::AudioClip> audioClip;
  bool loop = true;
  std::string mixerGroup = "Sfx";
  float volume = 1;
  // The animator to watch; by default the one on this node, found when the component wakes.
  engine::Animator* animator = nullptr;

  engine::AudioSource* Source() const { return _source; }
  // One frame's look at the animator (Update calls it).
  void Check();

 protected:
  void Awake() override;
  void Update() override { Check(); }

 private:
  engine::AudioSource* _source = nullptr;
};

}  // namespace Zuvo
