#include "audio/cross_fader.h"

#include <algorithm>

namespace Zuvo {

void CrossFader::FadeTo(float sign, float duration) {
  if (duration <= 0) {  // also a negative duration: jump, never divide by it
    _mix = sign < 0 ? 0.0f : 1.0f;
    _fadeSpeedSign = 0;
    return;
  }
  _fadeSpeedSign = sign;
  _fadeSpeed = std::max(0.0001f, duration);
}

void CrossFader::Update(float dt) {
  if (_fadeSpeedSign == 0) return;
  _mix = std::clamp(_mix + _fadeSpeedSign * dt / _fadeSpeed, 0.0f, 1.0f);
}

}  // namespace Zuvo
