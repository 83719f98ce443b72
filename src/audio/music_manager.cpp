#include "audio/music_manager.h"

#include <algorithm>
#include <iterator>

#include "audio/mixer_content.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_assets.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace Zuvo {

namespace {
// The files AudioAssets reads a clip from.
constexpr const char* kClipExtensions[] = {".wav", ".ogg", ".json"};

engine::AudioSource* MakeLoopingSource(engine::Node* node) {
  auto* source = node->AddComponent<engine::AudioSource>();
  source->playOnEnable = false;
  source->SetLoop(true);
  return source;
}
}  // namespace

void MusicManager::Awake() {
  SingletonBehaviour::Awake();
  if (!mixerPath.empty()) LoadMixerContent(mixerPath);
  if (!musicsPath.empty()) musics = Musics::Load(musicsPath);
  engine::AudioSource* music = MakeLoopingSource(GetNode());
  music->SetOutputGroup(mixerGroup);
  _musicChannel = std::make_unique<MusicChannel>(music);
  _musicScheduler.channel = _musicChannel.get();
  _ambianceChannel = std::make_unique<MusicChannel>(MakeLoopingSource(GetNode()));
  _ambianceScheduler.channel = _ambianceChannel.get();
  const engine::AudioMixer& mixer = engine::Audio::Mixer();
  for (auto [name, slot] :
       {std::pair{&defaultSnapshotName, &_defaultSnapshot}, {&dialogSnapshotName, &_dialogSnapshot}}) {
    if (mixer.HasSnapshot(*name))
      *slot = *name;
    else
      engine::Log::Error("The audio mixer has no snapshot \"{0}\": the music mix will not change to it.", *name);
  }
  UseDefaultMusicMix(true);  // the mix starts where the game expects it
}

void MusicManager::Update() { Step(engine::Time::UnscaledDeltaTime()); }

void MusicManager::Step(float dt) {
  if (!_musicChannel) return;
  _musicChannel->Update(dt);
  const bool starts = _musicScheduler.nextClip && !_musicChannel->GetSource()->IsPlaying();
  _musicScheduler.Update();
  if (starts) _currentPath = _scheduledPath;
  _ambianceChannel->Update(dt);
  _ambianceScheduler.Update();
}

void MusicManager::PlayMusic(std::shared_ptr<const engine::AudioClip> clip) {
  if (!_musicChannel) return;
  if (!clip) return StopMusic();
  if (_musicChannel->GetSource()->IsPlaying()) StopMusic();
  _musicScheduler.nextClip = std::move(clip);
  _scheduledPath.clear();
  _requestedPath.clear();
}

void MusicManager::PlayMusic(const std::string& path) {
  if (path.empty()) return StopMusic();
  const bool exists = std::any_of(std::begin(kClipExtensions), std::end(kClipExtensions),
                                  [&](const char* ext) { return engine::Resources::Exists(path, ext); });
  if (!exists && std::find(_missingPaths.begin(), _missingPaths.end(), path) == _missingPaths.end()) {
    _missingPaths.push_back(path);
    engine::Log::Warning("No music \"{0}\" in the content: none plays here.", path);
  }
  PlayMusic(exists ? engine::AudioAssets::LoadClip(path) : nullptr);
  if (_musicScheduler.nextClip) _scheduledPath = path;
  _requestedPath = path;
}

void MusicManager::StopMusic() {
  if (!_musicChannel) return;
  _musicChannel->FadeOut(IsMusicMuted() ? 0 : MUSIC_FADE_OUT_TIME);
  _musicScheduler.nextClip = nullptr;
  _requestedPath.clear();
}

void MusicManager::MuteMusic(bool isMuted) {
  if (_musicChannel) _musicChannel->GetSource()->SetMute(isMuted);
}

bool MusicManager::IsMusicMuted() const { return _musicChannel && _musicChannel->GetSource()->Mute(); }

std::shared_ptr<const engine::AudioClip> MusicManager::CurrentMusic() const {
  return _musicChannel ? _musicChannel->GetSource()->Clip() : nullptr;
}

bool MusicManager::IsMusicPlaying() const { return _musicChannel && _musicChannel->GetSource()->IsPlaying(); }

void MusicManager::PlayAmbiant(std::shared_ptr<const engine::AudioClip> clip) {
  if (!_ambianceChannel) return;
  if (!clip) return StopAmbiant();
  if (_ambianceChannel->GetSource()->IsPlaying()) StopAmbiant();
  _ambianceScheduler.nextClip = std::move(clip);
}

void MusicManager::StopAmbiant() {
  if (!_ambianceChannel) return;
  _ambianceChannel->FadeOut(MUSIC_FADE_OUT_TIME);
  _ambianceScheduler.nextClip = nullptr;
}

void MusicManager::UseDefaultMusicMix(bool immediate) {
  if (!_defaultSnapshot.empty())
    engine::Audio::Mixer().TransitionToSnapshot(_defaultSnapshot, immediate ? 0 : SNAPSHOT_TRANSITION_TIME);
}

void MusicManager::UseDialogMusicMix() {
  if (!_dialogSnapshot.empty()) engine::Audio::Mixer().TransitionToSnapshot(_dialogSnapshot, SNAPSHOT_TRANSITION_TIME);
}

}  // namespace Zuvo
