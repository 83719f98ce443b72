#pragma once
// One animation: a length, a loop flag and tracks sampled at a time within the clip: sprite
// frames (resource paths that take over at their time), float curves for the node's position
// and scale and for the colour and alpha of what it draws, and named events at given times.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/resources.h"

namespace engine {

enum class ClipProperty : uint8_t { PositionX, PositionY, ScaleX, ScaleY, Alpha, ColorR, ColorG, ColorB };
constexpr int CLIP_PROPERTY_COUNT = 8;

struct SpriteFrame {
  float time = 0;
  std::string sprite;  // resource path of the picture shown from `time` on
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

// The values a clip gives at one time; only the properties it animates are set.
struct ClipPose {
  std::array<float, CLIP_PROPERTY_COUNT> values{};
  uint32_t setMask = 0;
  const std::string* sprite = nullptr;  // points into the clip; null without sprite frames

  bool Has(ClipProperty p) const { return (setMask >> static_cast<int>(p)) & 1u; }
  float Get(ClipProperty p) const { return values[static_cast<size_t>(p)]; }
};

class AnimationClip {
 public:
  std::string name;
  float length = 0;  // seconds; 0 plays as a single pose
  bool loop = false;

  void SetCurve(ClipProperty property, AnimationCurve curve);
  const AnimationCurve* Curve(ClipProperty property) const;
  // Frames and events are kept in time order.
  void AddSpriteFrame(float time, std::string sprite);
  void AddEvent(float time, std::string name);
  const std::vector<SpriteFrame>& SpriteFrames() const { return _sprites; }
  const std::vector<ClipEvent>& Events() const { return _events; }

  // The latest time any track or event uses; the length a clip gets when none is given.
  float ContentEnd() const;
  // The pose at `time`, a time within the clip (the caller wraps or clamps it).
  void Sample(float time, ClipPose& pose) const;

  // Reads a clip record (see docs/content-formats-animation.md). On failure returns false
  // with `error` naming `source` and what is wrong.
  static bool FromJson(const Json& json, const std::string& source, AnimationClip& out, std::string& error);

 private:
  struct Track {
    ClipProperty property;
    AnimationCurve curve;
  };
  std::vector<Track> _tracks;
  std::vector<SpriteFrame> _sprites;
  std::vector<ClipEvent> _events;
};

}  // namespace engine
