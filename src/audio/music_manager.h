#pragma once
// The game's background music: one looping clip at a time, faded out over 0.3 s before the
// next one starts at full volume, with a mute that lets the music run on silently, and the two
// mixes of the mixer: "Default", and "Dialog", which lowers the music while someone speaks. A
// second, identical channel carries ambient loops. Fades run on the unscaled clock, so they go
// on while the game is paused. Clips are named by path and read the first time they play.
#include <memory>
#include <string>
#include <vector>

#include "audio/music_channel.h"
#include "audio/musics.h"
#include "toolkit/singleton_behaviour.h"

namespace Zuvo {

class MusicManager : public SingletonBehaviour<MusicManager> {
 public:
  static constexpr float SNAPSHOT_TRANSITION_TIME = 1.0f;
  static constexpr float MUSIC_FADE_OUT_TIME = 0.3f;

  // Settings, read when the manager wakes.
  std::string defaultSnapshotName = "Default";
  std::string dialogSnapshotName = "Dialog";
  std::string mixerGroup = "Music";
  // Where the music list and the mixer are read from; empty: not read (tests set `musics`).
  std::string musicsPath = "Audio/Musics";
  std::string mixerPath = "Audio/Mixer";

  Musics musics;

  // Fades out what plays (a restart when it is the same clip) and starts `clip` once silent.
  // No clip: StopMusic.
  void PlayMusic(std::shared_ptr<const engine::AudioClip> clip);
  // The clip at `path` ("Audio/Music/title"), read on first use. A tune the content does not
  // have (yet) is one warning per path and the music stops; a file that cannot be read is an
  // error. Empty: StopMusic.
  void PlayMusic(const std::string& path);
  // Fades out over 0.3 s (at once while muted) and drops any clip waiting to start.
  void StopMusic();
  void MuteMusic(bool isMuted);
  bool IsMusicMuted() const;
  // The clip last given to the music source; it stays after the music stopped.
  std::shared_ptr<const engine::AudioClip> CurrentMusic() const;
  // The path of CurrentMusic when it was played by path, else empty.
  const std::string& CurrentMusicPath() const { return _currentPath; }
  // The path last asked for by PlayMusic, whether or not its file could be read; empty once
  // the music was stopped.
  const std::string& RequestedMusicPath() const { return _requestedPath; }
  // The music source is playing (silently, if muted).
  bool IsMusicPlaying() const;

  void PlayAmbiant(std::shared_ptr<const engine::AudioClip> clip);
  void StopAmbiant();

  void UseDefaultMusicMix(bool immediate);
  void UseDialogMusicMix();

  // One frame of the fades and the schedules; Update calls it with the unscaled frame time.
  void Step(float unscaledDt);

  const MusicChannel* GetMusicChannel() const { return _musicChannel.get(); }
  const MusicChannel* GetAmbianceChannel() const { return _ambianceChannel.get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::unique_ptr<MusicChannel> _musicChannel;
  MusicScheduler _musicScheduler;
  std::unique_ptr<MusicChannel> _ambianceChannel;
  MusicScheduler _ambianceScheduler;
  std::string _defaultSnapshot;  // empty when the mixer has no snapshot of that name
  std::string _dialogSnapshot;
  std::string _currentPath;  // of the clip last scheduled or started by path
  std::string _scheduledPath;
  std::string _requestedPath;
  std::vector<std::string> _missingPaths;  // told once each
};

}  // namespace Zuvo
