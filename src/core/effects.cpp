#include "core/effects.h"

#include <algorithm>

#include "base/static_state.h"
#include "core/quad_fade.h"

bool Task_FadeScreenQuad::Update(float dt) {
  time += dt;
  // A fade of no length is at its end at once (never 0 / 0).
  const float ratio = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
  if (QuadFade* quad = QuadFade::Get()) quad->SetBlendRatio(from + (to - from) * ratio);
  return duration <= time;
}

Zuvo::TaskRunner& Effects::Runner() {
  static Zuvo::TaskRunner runner;
  return runner;
}

Task_FadeScreenQuad& Effects::FadeTask() {
  static Task_FadeScreenQuad task;
  return task;
}

void Effects::FadeScreen(float duration, float from, float to) {
  Runner().Kill(&FadeTask());
  FadeTask().Setup(duration, from, to);
  Runner().Run(&FadeTask());
}

void Effects::Update(float dt) { Runner().Update(dt); }

void Effects::Reset() { Runner().KillAll(); }

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kEffectsState{"Effects", base::StaticState::GAME,
                                                           [] { Effects::Reset(); }};
