#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace engine {

void AnimationClip::SetCurve(ClipProperty property, AnimationCurve curve) {
  for (Track& t : _tracks)
    if (t.property == property) {
      t.curve = std::move(curve);
      return;
    }
  _tracks.push_back({property, std::move(curve)});
}

const AnimationCurve* AnimationClip::Curve(ClipProperty property) const {
  for (const Track& t : _tracks)
    if (t.property == property) return &t.curve;
  return nullptr;
}

void AnimationClip::AddSpriteFrame(float time, std::string sprite) {
  auto it = std::upper_bound(_sprites.begin(), _sprites.end(), time,
                             [](float t, const SpriteFrame& f) { return t < f.time; });
  _sprites.insert(it, {time, std::move(sprite)});
}

void AnimationClip::AddEvent(float time, std::string eventName) {
  auto it =
      std::upper_bound(_events.begin(), _events.end(), time, [](float t, const ClipEvent& e) { return t < e.time; });
  _events.insert(it, {time, std::move(eventName)});
}

float AnimationClip::ContentEnd() const {
  float end = 0;
  for (const Track& t : _tracks) end = std::max(end, t.curve.EndTime());
  if (!_sprites.empty()) end = std::max(end, _sprites.back().time);
  if (!_events.empty()) end = std::max(end, _events.back().time);
  return end;
}

void AnimationClip::Sample(float time, ClipPose& pose) const {
  pose.setMask = 0;
  for (const Track& t : _tracks) {
    pose.values[static_cast<size_t>(t.property)] = t.curve.Evaluate(time);
    pose.setMask |= 1u << static_cast<int>(t.property);
  }
  pose.sprite = nullptr;
  // The last frame that has started; before the first frame, the first one shows.
  for (const SpriteFrame& f : _sprites) {
    if (pose.sprite && f.time > time) break;
    pose.sprite = &f.sprite;
  }
}

// Reading ------------------------------------------------------------------------------------

namespace {

struct PropertyName {
  const char* name;
  ClipProperty property;
};
constexpr PropertyName kCurveNames[] = {
    {"position.x", ClipProperty::PositionX}, {"position.y", ClipProperty::PositionY}, {"scale.x", ClipProperty::ScaleX},
    {"scale.y", ClipProperty::ScaleY},       {"alpha", ClipProperty::Alpha},
};

bool IsNumber(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// [time, value] or [time, value, inTangent, outTangent]; two-number keys make a polyline.
bool ReadCurve(const Json& keys, const std::string& where, AnimationCurve& out, std::string& error) {
  if (!keys.is_array() || keys.empty()) return error = where + ": expected a non-empty array of keys", false;
  bool allLinear = true;
  for (size_t i = 0; i < keys.size(); ++i) {
    const Json& k = keys[i];
    const bool ok = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                    std::all_of(k.begin(), k.end(), [](const Json& v) { return IsNumber(v); });
    if (!ok)
      return error = where + "[" + std::to_string(i) + "]: expected [time, value] or [time, value, in, out]", false;
    Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
      allLinear = false;
    }
    out.AddKey(key);
  }
  if (allLinear) out.MakeLinear();
  return true;
}

// [time, "#rrggbb"] keys, blended channel by channel in straight lines.
bool ReadColorCurve(const Json& keys, const std::string& where, AnimationClip& clip, std::string& error) {
  if (!keys.is_array() || keys.empty()) return error = where + ": expected a non-empty array of keys", false;
  AnimationCurve r, g, b;
  for (size_t i = 0; i < keys.size(); ++i) {
    const Json& k = keys[i];
    Color c;
    if (!k.is_array() || k.size() != 2 || !IsNumber(k[0]) || !k[1].is_string() ||
        !Color::FromHex(k[1].get_ref<const std::string&>().c_str(), c))
      return error = where + "[" + std::to_string(i) + "]: expected [time, \"#rrggbb\"]", false;
    const float t = k[0].get<float>();
    r.AddKey({t, c.r, 0, 0});
    g.AddKey({t, c.g, 0, 0});
    b.AddKey({t, c.b, 0, 0});
  }
  r.MakeLinear();
  g.MakeLinear();
  b.MakeLinear();
  clip.SetCurve(ClipProperty::ColorR, std::move(r));
  clip.SetCurve(ClipProperty::ColorG, std::move(g));
  clip.SetCurve(ClipProperty::ColorB, std::move(b));
  return true;
}

// [[time, "text"], ...] for sprite frames and events.
template <class Add>
bool ReadTimedStrings(const Json& list, const std::string& where, Add add, std::string& error) {
  if (!list.is_array()) return error = where + ": expected an array", false;
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& e = list[i];
    if (!e.is_array() || e.size() != 2 || !IsNumber(e[0]) || !e[1].is_string() ||
        e[1].get_ref<const std::string&>().empty())
      return error = where + "[" + std::to_string(i) + "]: expected [time, \"name\"]", false;
    add(e[0].get<float>(), e[1].get<std::string>());
  }
  return true;
}

}  // namespace

bool AnimationClip::FromJson(const Json& json, const std::string& source, AnimationClip& out, std::string& error) {
  AnimationClip clip;
  if (!json.is_object()) return error = source + ": an animation clip must be a JSON object", false;
  if (auto it = json.find("name"); it != json.end()) {
    if (!it->is_string()) return error = source + ": \"name\" must be a string", false;
    clip.name = it->get<std::string>();
  }
  if (auto it = json.find("loop"); it != json.end()) {
    if (!it->is_boolean()) return error = source + ": \"loop\" must be true or false", false;
    clip.loop = it->get<bool>();
  }
  if (auto it = json.find("curves"); it != json.end()) {
    if (!it->is_object()) return error = source + ": \"curves\" must be an object", false;
    for (const auto& item : it->items()) {
      // Plain names, not a structured binding: lambdas below capture the key.
      const std::string& key = item.key();
      const auto& keys = item.value();
      const std::string where = source + ": curves." + key;
      if (key == "color") {
        if (!ReadColorCurve(keys, where, clip, error)) return false;
        continue;
      }
      AnimationCurve curve;
      if (key == "scale") {  // uniform scale drives both axes
        if (!ReadCurve(keys, where, curve, error)) return false;
        clip.SetCurve(ClipProperty::ScaleX, curve);
        clip.SetCurve(ClipProperty::ScaleY, std::move(curve));
        continue;
      }
      const auto* named = std::find_if(std::begin(kCurveNames), std::end(kCurveNames),
                                       [&](const PropertyName& p) { return key == p.name; });
      if (named == std::end(kCurveNames)) return error = where + ": unknown curve", false;
      if (!ReadCurve(keys, where, curve, error)) return false;
      clip.SetCurve(named->property, std::move(curve));
    }
  }
  if (auto it = json.find("sprites"); it != json.end()) {
    auto add = [&](float t, std::string s) { clip.AddSpriteFrame(t, std::move(s)); };
    if (!ReadTimedStrings(*it, source + ": sprites", add, error)) return false;
  }
  if (auto it = json.find("events"); it != json.end()) {
    auto add = [&](float t, std::string s) { clip.AddEvent(t, std::move(s)); };
    if (!ReadTimedStrings(*it, source + ": events", add, error)) return false;
  }
  clip.length = clip.ContentEnd();
  if (auto it = json.find("length"); it != json.end()) {
    if (!IsNumber(*it) || it->get<double>() < 0)
      return error = source + ": \"length\" must be a number of seconds >= 0", false;
    clip.length = it->get<float>();
  }
  out = std::move(clip);
  return true;
}

}  // namespace engine
