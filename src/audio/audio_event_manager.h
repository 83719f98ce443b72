#pragma once
// Plays sound events for the whole game: by id through the registry, a given event, or a bare
// clip, each on a source from the pool. Reached through Get(); `Play(id)` without a manager (a
// test without the global scene) does nothing.
#include <memory>
#include <string>

#include "audio/audio_event.h"
#include "audio/audio_event_registry.h"
#include "toolkit/singleton_behaviour.h"

namespace Zuvo {

class AudioSourcePool;

class AudioEventManager : public SingletonBehaviour<AudioEventManager> {
 public:
  // Settings, read when the manager wakes (the registry file, when set, replaces `eventRegistry`).
  std::string defaultMixerGroup = "Sfx";
  std::string registryPath = "Audio/AudioEvents";
  AudioEventRegistry eventRegistry;
  AudioSourcePool* audioSourcePool = nullptr;

  // An id the registry lacks plays nothing (the source taken goes back at the pool's next update).
  void Play(const std::string& id);
  void Play(const AudioEvent& audioEvent);
  // Pitch 1, volume 1, the default group; no clip, nothing.
  void Play(std::shared_ptr<const engine::AudioClip> clip);
  // Without the pool, on `source`.
  void Play(const std::string& id, engine::AudioSource* source);

  // The manager's Play(id), when there is a manager.
  static void PlayEvent(const std::string& id);

  // What the game asked for, for the dump: ids played by id, and the last one.
  int PlayedCount() const { return _playedCount; }
  const std::string& LastPlayedID() const { return _lastPlayedID; }

 protected:
  void Awake() override;

 private:
  AudioEventBasic _dummyAudioEvent;
  int _playedCount = 0;
  std::string _lastPlayedID;
  engine::AudioSource* TakeSource();
};

}  // namespace Zuvo
