#pragma once
// What an Animator plays: named states, each with a clip and a speed, a default state, bool
// parameters with their starting values, and transitions: a state can hand over to its `next`
// state when its (non-looping) clip ends, and a bool parameter can move any or one state to
// another.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/resources.h"

namespace engine {

struct AnimatorTransition {
  std::string from;  // a state name, or "*" for any state
  std::string to;
  std::string parameter;
  bool value = true;  // the transition is taken while the parameter has this value
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: the state animates nothing
  float speed = 1;
  std::string next;  // entered when the clip ends (non-looping clips only); empty: hold the pose
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<std::pair<std::string, bool>> parameters;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(const std::string& stateName) const;
  const AnimatorState* DefaultState() const;

  // Resolves a clip named by resource path; returns null with `error` set when it cannot.
  using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string& path, std::string& error)>;
  // Reads a controller record (see docs/content-formats-animation.md); clips are given inline
  // or by path through `loadClip`. On failure returns false with `error` naming `source`.
  static bool FromJson(const Json& json, const std::string& source, const ClipLoader& loadClip, AnimatorController& out,
                       std::string& error);
};

}  // namespace engine
