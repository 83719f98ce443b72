#include "effects/anim_base.h"

#include <algorithm>
#include <limits>

#include "engine/time.h"

void AnimBase::Play() {
  IsPlaying = true;
  Time = 0;
  OnPlay();
}

void AnimBase::OnEnable() {
  if (playOnEnable) Play();
}

void AnimBase::Update() {
  if (!IsPlaying || animCurve.Empty()) return;
  Time += engine::Time::DeltaTime();
  // A play of no length applies its end at once instead of dividing by zero.
  duration = std::max(duration, std::numeric_limits<float>::denorm_min());
  Apply(animCurve.Evaluate(std::clamp(Time / duration, 0.0f, 1.0f)));
  if (duration > Time) return;
  Time = duration;
  // The callback runs while the play still counts as running.
  if (onFinished) onFinished(*this);
  IsPlaying = false;
}
