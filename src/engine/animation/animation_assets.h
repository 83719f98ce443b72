#pragma once
// Animation clips and controllers loaded from content JSON by resource path ("Animations/
// slime_idle"), cached so that every monster of a kind shares one copy. A missing or bad
// file gives one logged error naming it and a null result.
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace engine {

class AnimationAssets {
 public:
  static std::shared_ptr<const AnimationClip> LoadClip(const std::string& path);
  static std::shared_ptr<const AnimatorController> LoadController(const std::string& path);
  // Drops cached assets that nothing else holds.
  static void ReleaseUnused();
  static void Reset();
};

}  // namespace engine
