/*
 * Resolves a sound request to an event and plays it on a source taken from the pool, unless the
 * caller supplies one. Waking must come first, since it loads the registry and finds or creates
 * the pool.
 */
#include "audio/audio_event_manager.h"

#include "audio/audio_event_ref.h"
#include "audio/audio_source_pool.h"
#include "engine/node.h"

namespace Zuvo {

void AudioEventManager::Awake() {
  SingletonBehaviour::Awake();
  // Entries without a group of their own take `defaultMixerGroup` here, so changing it later does
  // not reroute them.
  if (!registryPath.empty()) eventRegistry = AudioEventRegistry::Load(registryPath, defaultMixerGroup);
  if (!audioSourcePool) audioSourcePool = GetNode()->GetComponent<AudioSourcePool>();
  if (!audioSourcePool) audioSourcePool = GetNode()->AddComponent<AudioSourcePool>();
  _dummyAudioEvent.pitch = 1;
  _dummyAudioEvent.volume = 1;
  _dummyAudioEvent.mixerGroup = defaultMixerGroup;
}

engine::AudioSource* AudioEventManager::TakeSource() {
  return audioSourcePool ? audioSourcePool->GetUnusedSource() : nullptr;
}

void AudioEventManager::Play(const std::string& id) {
  // Counted before the lookup, so ids the registry lacks are included.
  ++_playedCount;
  _lastPlayedID = id;
  engine::AudioSource* source = TakeSource();
  if (const AudioEvent* e = eventRegistry.FindEventByID(id)) e->Play(source);
}

void AudioEventManager::Play(const AudioEvent& audioEvent) { audioEvent.Play(TakeSource()); }

void AudioEventManager::Play(std::shared_ptr<const engine::AudioClip> clip) {
  if (!clip) return;
  // One event is reused for bare clips: only its clip changes, while pitch, volume and group stay
  // as Awake set them.
  _dummyAudioEvent.clip = AudioClipRef(std::move(clip));
  _dummyAudioEvent.Play(TakeSource());
}

void AudioEventManager::Play(const std::string& id, engine::AudioSource* source) {
  if (const AudioEvent* e = eventRegistry.FindEventByID(id)) e->Play(source);
}

// The given source is ignored; the manager takes one from its pool.
void AudioEventRef::Play(engine::AudioSource*) const { AudioEventManager::PlayEvent(_id); }

void AudioEventManager::PlayEvent(const std::string& id) {
  if (AudioEventManager* m = Get()) m->Play(id);
}

}  // namespace Zuvo
