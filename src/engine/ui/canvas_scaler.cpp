#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactor(Int2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float kx = screen.x / referenceResolution.x, ky = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(kx, ky);
    case ScreenMatchMode::Shrink: return std::max(kx, ky);
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float w = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      return std::exp2(Lerp(std::log2(kx), std::log2(ky), w));
    }
  }
  return 1;
}

}  // namespace engine::ui
