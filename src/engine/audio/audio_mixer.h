#pragma once
// Named groups of sounds with a volume each ("Music", "Sfx"), and named snapshots: a volume
// per group that the mixer can glide to over a given time, on the unscaled clock (a dialog
// ducks the music even while the game is paused). Each group also has a gain that snapshots
// never touch, for the player's own volume setting: a dialog ducks the music from wherever
// the player set it, and going back to the default mix does not undo the player's choice.
#include <string>
#include <utility>
#include <vector>

#include "engine/resources.h"

namespace engine {

class AudioMixer {
 public:
  using Levels = std::vector<std::pair<std::string, float>>;  // group -> volume

  // Adds a group, or sets its volume if it exists. Volumes are clamped to [0, 1].
  void AddGroup(const std::string& name, float volume = 1);
  bool HasGroup(const std::string& name) const;
  // The group's volume times its gain: what its sounds are scaled by. 1 for the empty name
  // (sounds routed nowhere) and for unknown groups.
  float GroupVolume(const std::string& name) const;
  // The gain kept apart from the snapshots, 1 by default; clamped to [0, 1]. An unknown group
  // is made with volume 1.
  void SetGroupGain(const std::string& name, float gain);
  float GroupGain(const std::string& name) const;
  // An unknown group logs a warning.
  void SetGroupVolume(const std::string& name, float volume);
  const std::vector<std::string>& GroupNames() const { return _names; }

  // A snapshot naming an unknown group logs a warning and that level is left out.
  void AddSnapshot(const std::string& name, const Levels& levels);
  bool HasSnapshot(const std::string& name) const;
  const std::vector<std::pair<std::string, Levels>>& Snapshots() const { return _snapshots; }
  // Adds `other`'s groups (their volumes, not their gains) and snapshots to this mixer, keeping
  // the gains already set here: content read after the player's settings were applied.
  void Merge(const AudioMixer& other);
  // Glides every group the snapshot names from its current volume to the snapshot's over
  // `seconds` (at once when 0 or less). An unknown name logs a warning and changes nothing.
  bool TransitionToSnapshot(const std::string& name, float seconds);
  // The snapshot last transitioned to; empty before any.
  const std::string& CurrentSnapshot() const { return _current; }
  bool IsTransitioning() const { return _duration > 0 && _elapsed < _duration; }

  void Update(float unscaledDt);
  void Clear();

  // {"groups": {"Music": 1, ...}, "snapshots": {"Dialog": {"Music": 0.5}, ...}}; false with
  // `error` naming `source`.
  static bool FromJson(const Json& json, const std::string& source, AudioMixer& out, std::string& error);

 private:
  struct Glide {
    size_t group;
    float from, to;
  };
  std::vector<std::string> _names;
  std::vector<float> _volumes;
  std::vector<float> _gains;
  std::vector<std::pair<std::string, Levels>> _snapshots;
  std::string _current;
  std::vector<Glide> _glides;
  float _elapsed = 0;
  float _duration = 0;

  int Find(const std::string& group) const;
  void ApplyGlides(float k);
};

}  // namespace engine
