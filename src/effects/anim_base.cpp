#include "effects/anim_base.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/time.h"

void AnimBase::Play() {
  ++_plays;
  _toldNoCurve = false;
  IsPlaying = true;
  Time = 0;
  OnPlay();
}

void AnimBase::OnEnable() {
  if (playOnEnable) Play();
}

void AnimBase::Update() {
  if (!IsPlaying) return;
  // A play without a curve still runs, in a straight line, and ends: whoever waits for its end
  // (an attack that holds the grid, a flying coin) would otherwise wait forever.
  if (animCurve.Empty() && !_toldNoCurve) {
    _toldNoCurve = true;
    engine::Log::Error("Animation on {0} has no curve; it plays in a straight line.",
                       GetNode() ? GetNode()->Name() : std::string("(no object)"));
  }
  Time += engine::Time::DeltaTime();
  // A play of no length applies its end at once instead of dividing by zero.
  duration = std::max(duration, std::numeric_limits<float>::denorm_min());
  const float share = std::clamp(Time / duration, 0.0f, 1.0f);
  Apply(animCurve.Empty() ? share : animCurve.Evaluate(share));
  if (duration > Time) return;
  Time = duration;
  // The callback runs while the play still counts as running; a play it starts goes on.
  const unsigned play = _plays;
  if (onFinished) onFinished(*this);
  if (play == _plays) IsPlaying = false;
}
