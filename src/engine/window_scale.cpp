#include "engine/window_scale.h"

namespace engine {

WindowScale::WindowScale(Int2 window, Int2 drawable) {
  if (window.x > 0 && drawable.x > 0) _factor.x = static_cast<float>(drawable.x) / static_cast<float>(window.x);
  if (window.y > 0 && drawable.y > 0) _factor.y = static_cast<float>(drawable.y) / static_cast<float>(window.y);
}

}  // namespace engine
