#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  c.AddKey({t0, v0, 0, 0});
  c.AddKey({t1, v1, 0, 0});
  c.MakeLinear();
  return c;
}

AnimationCurve AnimationCurve::Constant(float value) {
  AnimationCurve c;
  c.AddKey({0, value, 0, 0});
  return c;
}

void AnimationCurve::AddKey(Keyframe key) {
  auto it =
      std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != _keys.end() && it->time == key.time)
    *it = key;
  else
    _keys.insert(it, key);
}

void AnimationCurve::MakeLinear() {
  for (size_t i = 0; i < _keys.size(); ++i) {
    Keyframe& k = _keys[i];
    k.inTangent = k.outTangent = 0;
    if (i > 0) {
      const Keyframe& p = _keys[i - 1];
      k.inTangent = (k.value - p.value) / (k.time - p.time);
    }
    if (i + 1 < _keys.size()) {
      const Keyframe& n = _keys[i + 1];
      k.outTangent = (n.value - k.value) / (n.time - k.time);
    }
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (!(time > _keys.front().time)) return _keys.front().value;  // also NaN
  if (time >= _keys.back().time) return _keys.back().value;
  // First key strictly after `time`; the segment is [hi - 1, hi].
  auto hi = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(hi - 1);
  const Keyframe& b = *hi;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
