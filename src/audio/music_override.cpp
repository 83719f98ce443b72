#include "audio/music_override.h"

#include "audio/music_manager.h"

namespace Zuvo {

void MusicOverride::Begin(const std::string& path) {
  MusicManager* music = MusicManager::Get();
  if (!music || path.empty()) return;
  if (!_active) _previous = music->RequestedMusicPath();
  _active = true;
  music->PlayMusic(path);
}

void MusicOverride::End() {
  if (!_active) return;
  _active = false;
  if (MusicManager* music = MusicManager::Get()) music->PlayMusic(_previous);
}

}  // namespace Zuvo
