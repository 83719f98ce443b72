#include "engine/time.h"

#include "base/static_state.h"

namespace engine {

// Engine-driven animation reads the scaled step; a hitch never jumps it by more than a third of a second.
constexpr float kMaxScaledDelta = 0.333f;

void Time::BeginFrame(float unscaledDelta) {
  if (!(unscaledDelta >= 0)) unscaledDelta = 0;  // also catches NaN
  s_unscaledDeltaTime = unscaledDelta;
  float scaled = unscaledDelta * s_timeScale;
  s_deltaTime = scaled > kMaxScaledDelta ? kMaxScaledDelta : scaled;
  s_time += s_deltaTime;
  s_unscaledTime += unscaledDelta;
  ++s_frameCount;
}

void Time::Reset() {
  s_deltaTime = s_unscaledDeltaTime = 0;
  s_timeScale = 1;
  s_time = s_unscaledTime = 0;
  s_frameCount = 0;
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kTimeState{"Time", base::StaticState::TIME, [] { engine::Time::Reset(); }};
