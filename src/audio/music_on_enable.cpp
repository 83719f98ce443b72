#include "audio/music_on_enable.h"

#include "audio/music_manager.h"

namespace Zuvo {

void PlayMusicOnEnable::OnEnable() {
  if (MusicManager* m = MusicManager::Get(); m && !musicToPlay.empty()) m->PlayMusic(musicToPlay);
}

void StopMusicOnEnable::OnEnable() {
  if (MusicManager* m = MusicManager::Get()) m->StopMusic();
}

}  // namespace Zuvo
