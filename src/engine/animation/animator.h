#pragma once
// Plays an AnimatorController on its node: each frame it advances the current state by the
// scaled frame time (so it stops while the game is paused) times `speed`, then applies the
// pose: position and scale to the node, colour and alpha to the node's Graphic (or to the
// colour target set by a renderer), and sprite frames to the sprite target.
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator_playback.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"

namespace engine {

class Animator : public Component {
 public:
  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Replaces the controller and enters its default state; null stops animating.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return _playback.Controller(); }

  // Starts `state` at `normalizedTime`. Only layer 0 exists; -1 means "the layer that has it".
  // An unknown state or layer logs an error and the current state goes on.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);

  // Multiplies the frame time; 0 freezes the animation in its pose.
  float speed = 1;

  // Parameters the controller declares; an unknown name logs a warning (and reads false).
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  const std::string& CurrentStateName() const { return _playback.CurrentStateName(); }
  bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
  float NormalizedTime() const { return _playback.NormalizedTime(); }
  // The resource path of the sprite frame showing; empty when the clip has no sprite frames.
  const std::string& CurrentSprite() const { return _sprite; }

  // Clip events, by name, as the animation crosses them.
  Event<const std::string&> onClipEvent;
  // The sprite frame changed (the new resource path); sprite renderers plug in here.
  Event<const std::string&> onSpriteChanged;

  // Where colour and alpha go instead of the node's Graphic (e.g. a sprite renderer's tint).
  void SetColorTarget(std::function<Color()> get, std::function<void(Color)> set);

  // Applies the current pose to the node now (Update does this every frame).
  void Apply();
  AnimatorPlayback& Playback() { return _playback; }

 protected:
  void Update() override;

 private:
  AnimatorPlayback _playback;
  std::string _sprite;
  std::function<Color()> _getColor;
  std::function<void(Color)> _setColor;
  ClipPose _pose;

  std::string Where() const;
};

}  // namespace engine
