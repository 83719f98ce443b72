/*
 * Keeps groups in three arrays that share an index: name, volume and gain. Groups are only
 * appended until the whole mixer is replaced, so an index from Find stays valid and glides can
 * store it. TransitionToSnapshot records a start and a target for each named group, Update
 * advances the clock, and ApplyGlides writes the volumes. GroupVolume multiplies in the gain when
 * asked.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

namespace {
// Infinity becomes 0 here, like NaN, rather than 1.
float ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

int AudioMixer::Find(const std::string& group) const {
  for (size_t i = 0; i < _names.size(); ++i)
    if (_names[i] == group) return static_cast<int>(i);
  return -1;
}

void AudioMixer::AddGroup(const std::string& name, float volume) {
  if (const int i = Find(name); i >= 0) {
    // The gain is left alone, which is what lets Merge keep the player's setting.
    _volumes[static_cast<size_t>(i)] = ClampVolume(volume);
    return;
  }
  _names.push_back(name);
  _volumes.push_back(ClampVolume(volume));
  _gains.push_back(1);
}

bool AudioMixer::HasGroup(const std::string& name) const { return Find(name) >= 0; }

float AudioMixer::GroupVolume(const std::string& name) const {
  const int i = Find(name);
  return i >= 0 ? _volumes[static_cast<size_t>(i)] * _gains[static_cast<size_t>(i)] : 1.0f;
}

void AudioMixer::SetGroupGain(const std::string& name, float gain) {
  if (!HasGroup(name)) AddGroup(name, 1);
  _gains[static_cast<size_t>(Find(name))] = ClampVolume(gain);
}

float AudioMixer::GroupGain(const std::string& name) const {
  const int i = Find(name);
  return i >= 0 ? _gains[static_cast<size_t>(i)] : 1.0f;
}

void AudioMixer::Merge(const AudioMixer& other) {
  // Groups go first, because AddSnapshot drops levels whose group is not there yet.
  for (size_t i = 0; i < other._names.size(); ++i) AddGroup(other._names[i], other._volumes[i]);
  for (auto& [name, levels] : other._snapshots) AddSnapshot(name, levels);
}

void AudioMixer::SetGroupVolume(const std::string& name, float volume) {
  const int i = Find(name);
  if (i < 0) {
    Log::Warning("Audio mixer: no group \"{0}\".", name);
    return;
  }
  _volumes[static_cast<size_t>(i)] = ClampVolume(volume);
}

void AudioMixer::AddSnapshot(const std::string& name, const Levels& levels) {
  Levels kept;
  for (auto& [group, volume] : levels) {
    if (!HasGroup(group)) {
      Log::Warning("Audio mixer: snapshot \"{0}\" names no group \"{1}\".", name, group);
      continue;
    }
    // Only known groups get in, so Find cannot return -1 when TransitionToSnapshot looks them up.
    kept.emplace_back(group, ClampVolume(volume));
  }
  for (auto& s : _snapshots)
    if (s.first == name) {
      s.second = std::move(kept);
      return;
    }
  _snapshots.emplace_back(name, std::move(kept));
}

bool AudioMixer::HasSnapshot(const std::string& name) const {
  return std::any_of(_snapshots.begin(), _snapshots.end(), [&](auto& s) { return s.first == name; });
}

bool AudioMixer::TransitionToSnapshot(const std::string& name, float seconds) {
  auto it = std::find_if(_snapshots.begin(), _snapshots.end(), [&](auto& s) { return s.first == name; });
  if (it == _snapshots.end()) {
    Log::Warning("Audio mixer: no snapshot \"{0}\".", name);
    return false;
  }
  _current = name;
  // Replaces a glide under way, leaving its groups where they had got to. Music halfway from 1 to
  // 0.5 starts the new glide from 0.75, and a group the new snapshot does not name stays at its
  // value.
  _glides.clear();
  for (auto& [group, volume] : it->second) {
    const size_t i = static_cast<size_t>(Find(group));
    _glides.push_back({i, _volumes[i], volume});
  }
  _elapsed = 0;
  // NaN and infinity also count as at once.
  _duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  if (_duration == 0) ApplyGlides(1);
  return true;
}

void AudioMixer::ApplyGlides(float k) {
  for (const Glide& g : _glides) _volumes[g.group] = g.from + (g.to - g.from) * k;
  // With no glides left Update returns early, so a SetGroupVolume made now lasts; during a glide
  // the next Update overwrites it for a gliding group.
  if (k >= 1) _glides.clear();
}

void AudioMixer::Update(float unscaledDt) {
  // Written as a negation so that NaN is turned away too.
  if (_glides.empty() || !(unscaledDt > 0)) return;
  _elapsed += unscaledDt;
  // At 0.5 s of a 2 s glide k is 0.25; the cap stops a long frame from overshooting the target.
  ApplyGlides(_duration > 0 ? std::min(_elapsed / _duration, 1.0f) : 1.0f);
}

void AudioMixer::Clear() { *this = AudioMixer(); }

bool AudioMixer::FromJson(const Json& json, const std::string& source, AudioMixer& out, std::string& error) {
  if (!json.is_object()) return error = source + ": the mixer must be an object", false;
  // Built apart, so that out keeps its old content when an error returns early.
  AudioMixer m;
  auto groups = json.find("groups");
  if (groups == json.end() || !groups->is_object())
    return error = source + ": \"groups\" must be an object of name: volume", false;
  auto isVolume = [](const Json& v) { return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1; };
  for (auto& [name, volume] : groups->items()) {
    if (!isVolume(volume)) return error = source + ": groups." + name + " must be a volume from 0 to 1", false;
    m.AddGroup(name, volume.get<float>());
  }
  if (auto snaps = json.find("snapshots"); snaps != json.end()) {
    if (!snaps->is_object()) return error = source + ": \"snapshots\" must be an object", false;
    for (auto& [name, levels] : snaps->items()) {
      if (!levels.is_object())
        return error = source + ": snapshots." + name + " must be an object of group: volume", false;
      Levels l;
      for (auto& [group, volume] : levels.items()) {
        // An error here, where AddSnapshot would only warn and skip the level; the groups are read
        // first to make this check possible.
        if (!m.HasGroup(group))
          return error = source + ": snapshots." + name + " names no group \"" + group + "\"", false;
        if (!isVolume(volume))
          return error = source + ": snapshots." + name + "." + group + " must be a volume from 0 to 1", false;
        l.emplace_back(group, volume.get<float>());
      }
      m.AddSnapshot(name, l);
    }
  }
  out = std::move(m);
  return true;
}

}  // namespace engine
