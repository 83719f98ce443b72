#pragma once
// A float curve over time: keyframes joined by cubic Hermite segments, each key carrying the
// slope on its left (in tangent) and on its right (out tangent). Outside its keys the curve
// holds the first or last value, so a clip that ends keeps its final pose.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1); a single key when both times are equal.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float value);

  // Inserts a key in time order; a key already at that time is replaced.
  void AddKey(Keyframe key);
  // Sets every tangent to the slope of its neighbouring segment, so the curve is a polyline.
  void MakeLinear();

  // The value at `time`; 0 with no keys. A non-finite tangent makes its segment a step that
  // holds the earlier value.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
  // Time from the first key to the last.
  float Duration() const { return EndTime() - StartTime(); }

 private:
  std::vector<Keyframe> _keys;  // sorted by time, times unique
};

}  // namespace engine
