#pragma once
// Frame time as the game sees it: scaled and unscaled deltas, the time scale, the frame count.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime() { return s_deltaTime; }  // scaled by the time scale
  static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
  static float TimeScale() { return s_timeScale; }
  static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
  static double GameTime() { return s_time; }  // scaled seconds since start
  static double UnscaledTime() { return s_unscaledTime; }
  static int64_t FrameCount() { return s_frameCount; }

  // Called by the engine loop once per frame with the measured (or fixed) step.
  static void BeginFrame(float unscaledDelta);
  static void Reset();

 private:
  static inline float s_deltaTime = 0;
  static inline float s_unscaledDeltaTime = 0;
  static inline float s_timeScale = 1;
  static inline double s_time = 0;
  static inline double s_unscaledTime = 0;
  static inline int64_t s_frameCount = 0;
};

}  // namespace engine
