// The level's music: which tune plays, the M key's mute (kept in the save) and the N key's
// next tune, each with a word on screen and the note in the corner.
#include "audio/audio_event_manager.h"
#include "audio/music_manager.h"
#include "core/game.h"
#include "engine/localization/localization.h"
#include "level/game_state_level.h"
#include "level/views/level_music_view.h"

void GameStateLevel::StartLevelMusic() {
  if (musicView) musicView->SetVisible(true);
  Zuvo::MusicManager* music = Zuvo::MusicManager::Get();
  if (!music) return;
  music->UseDefaultMusicMix(false);
  const Zuvo::Musics& list = music->musics;
  // A biome the list lacks plays no music.
  const std::string clip = _content.IsBoss() ? list.boss : list.FindLevelMusic(_levelDescription.biome);
  clip.empty() ? music->StopMusic() : music->PlayMusic(clip);
  music->MuteMusic(_game->options.levelMusicMuted.Value());
}

void GameStateLevel::UpdateMusicKeys() {
  const bool toggle = _game->inputs->GetActionStart(InputAction::TOGGLE_MUSIC);
  const bool next = _game->inputs->GetActionStart(InputAction::NEXT_MUSIC);
  if (!toggle && !next) return;
  Zuvo::MusicManager* music = Zuvo::MusicManager::Get();
  std::string term;
  if (toggle) {
    const bool enable = !_game->options.IsLevelMusicEnabled();
    _game->options.SetLevelMusicEnabled(enable);  // the note in the corner follows the flag
    _game->options.Save();
    if (music) music->MuteMusic(!enable);
    term = enable ? "level_music_on" : "level_music_off";
  } else {
    if (music) {
      const std::string current =
          music->RequestedMusicPath().empty() ? music->CurrentMusicPath() : music->RequestedMusicPath();
      music->PlayMusic(music->musics.GetNextMusic(current));
    }
    term = "level_music_next";
  }
  PlaySound("MUSIC_TOGGLE");
  if (musicView) musicView->ShowNote(engine::Localization::Translate(term));
}

void GameStateLevel::StopLevelMusic() {
  Zuvo::MusicManager* music = Zuvo::MusicManager::Get();
  if (!music) return;
  music->StopMusic();
  // The mute is the level's own: the map and the title play out loud.
  music->MuteMusic(false);
}
