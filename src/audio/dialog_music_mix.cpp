#include "audio/dialog_music_mix.h"

#include <utility>

#include "audio/music_manager.h"

namespace Zuvo {

void DialogMusicMix::Shown() {
  if (auto* music = MusicManager::Get()) music->UseDialogMusicMix();
  _on = true;
}

void DialogMusicMix::Hidden() {
  if (!std::exchange(_on, false)) return;
  if (auto* music = MusicManager::Get()) music->UseDefaultMusicMix(false);
}

}  // namespace Zuvo
