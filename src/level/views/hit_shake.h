#pragma once
// The jolt of a hit on the hero: the level's camera shakes for a moment with an offset that
// dies away. A miss does not shake; a critical hit shakes harder. The motion is a plain
// object (tests step it by hand); the component moves its node (the camera) by it.
#include "engine/component.h"
#include "engine/math.h"
#include "toolkit/game_events.h"

class ScreenShake {
 public:
  static constexpr float DURATION = 0.3f;

  // Starts a shake reaching `reach` (world units) at first; a stronger shake replaces a
  // weaker one still running, a weaker one is ignored.
  void Start(float reach);
  void Advance(float dt);
  bool IsShaking() const { return _time < DURATION; }
  // Where the shaken object stands relative to its rest; zero once the shake is over.
  engine::Vec2 Offset() const;
  // How far the shake reaches now: its start's reach, dying away to 0.
  float CurrentReach() const;

 private:
  float _time = DURATION;
  float _reach = 0;
};

class HitShake : public engine::Component {
 public:
  float hitReach = 0.08f;       // world units: about nine pixels at 1080p
  float criticalReach = 0.14f;  // a critical hit

  void OnPlayerHit(PlayerHitEvent e);
  const ScreenShake& Motion() const { return _shake; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The unscaled clock, in step with the hearts' own shake.
  void Update() override;

 private:
  void Settle();
  ScreenShake _shake;
  engine::Vec3 _rest;
  bool _moved = false;
};
