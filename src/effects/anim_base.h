#pragma once
// The base of the curve-driven animations a scene attaches to objects (a monster's lunge, a
// flying coin, a pop of scale): each play runs for `duration` seconds of the game's scaled clock,
// feeds the curve's value at the elapsed share to Apply, and calls back once when it ends. A
// paused level (time scale 0) holds them. One without a curve plays in a straight line and logs
// an error, so that nothing waits forever for its end.
#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/component.h"

class IAnimView {
 public:
  virtual ~IAnimView() = default;
  virtual void Play() = 0;
};

class AnimBase : public engine::Component, public IAnimView {
 public:
  bool playOnEnable = false;
  engine::AnimationCurve animCurve;  // without keys: a straight line from 0 to 1, and an error
  float duration = 1;
  std::function<void(AnimBase&)> onFinished;
  float Time = 0;
  bool IsPlaying = false;

  // Starts a play from 0 (a running play restarts).
  void Play() override;

 protected:
  virtual void OnPlay() {}
  virtual void Apply(float k) { (void)k; }

  void OnEnable() override;
  void Update() override;

 private:
  bool _toldNoCurve = false;
  unsigned _plays = 0;  // counts Play calls, so a replay from onFinished is not cut short
};
