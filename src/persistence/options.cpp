#include "persistence/options.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/localization/localization.h"
#include "persistence/player_prefs_save.h"
#include "persistence/save.h"

namespace {
int Level(const char* key, int defaultValue) {
  return std::clamp(PlayerPrefsSave::GetInt(key, defaultValue), 0, Options::MAX_SOUND_LEVEL);
}

float Volume(int level) { return Options::Map(static_cast<float>(level), 0, Options::MAX_SOUND_LEVEL, 0, 1); }

// The language as the localization names it ("French" -> "french"), or empty when not offered.
std::string OfferedName(const std::string& language) {
  for (const std::string& offered : engine::Localization::Languages())
    if (offered.size() == language.size() &&
        std::equal(offered.begin(), offered.end(), language.begin(), [](char a, char b) {
          auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
          return lower(a) == lower(b);
        }))
      return offered;
  return {};
}

void SetGroupVolume(const char* group, int level) {
  // The gain, not the volume: the mixer's snapshots (a dialog ducking the music) move the
  // volume, and must not undo the player's setting. A group the mixer lacks is made.
  engine::Audio::Mixer().SetGroupGain(group, Volume(level));
}
}  // namespace

void Options::Connect(::Save& save) {
  PlayerPrefsSave::Init([&save]() -> PlayerPrefsSaveData& { return save.GetPlayerPrefs(); },
                        [&save] { return save.Write(); });
}

void Options::Disconnect() { PlayerPrefsSave::Reset(); }

int Options::SavedSoundLevel() const { return Level(PlayerPref_Options_Sound, DEFAULT_SOUND_LEVEL); }
void Options::SetSavedSoundLevel(int level) {
  PlayerPrefsSave::SetInt(PlayerPref_Options_Sound, std::clamp(level, 0, MAX_SOUND_LEVEL));
  ApplySoundLevel();
}

int Options::MusicLevel() const { return Level(PlayerPref_Options_Music, DEFAULT_MUSIC_LEVEL); }
void Options::SetMusicLevel(int level) {
  PlayerPrefsSave::SetInt(PlayerPref_Options_Music, std::clamp(level, 0, MAX_SOUND_LEVEL));
  ApplyMusicLevel();
}

int Options::EffectsLevel() const { return Level(PlayerPref_Options_Effects, DEFAULT_EFFECTS_LEVEL); }
void Options::SetEffectsLevel(int level) {
  PlayerPrefsSave::SetInt(PlayerPref_Options_Effects, std::clamp(level, 0, MAX_SOUND_LEVEL));
  ApplyEffectsLevel();
}

std::string Options::SavedLanguage() const {
  const std::string current = engine::Localization::CurrentLanguage();
  const std::string offered = OfferedName(PlayerPrefsSave::GetString(PlayerPref_Options_Lang, current));
  return offered.empty() ? current : offered;
}

bool Options::SetSavedLanguage(const std::string& language) {
  const std::string offered = OfferedName(language);
  if (offered.empty()) return false;
  PlayerPrefsSave::SetString(PlayerPref_Options_Lang, offered);
  ApplyLanguage();
  return true;
}

int Options::Controls() const {
  const int c = PlayerPrefsSave::GetInt(PlayerPref_Options_Controls, DEFAULT_CONTROLS);
  return c == OPTIONS_CONTROLS_PAD || c == OPTIONS_CONTROLS_TOUCH ? c : DEFAULT_CONTROLS;
}
void Options::SetControls(int controls) {
  if (controls != OPTIONS_CONTROLS_PAD && controls != OPTIONS_CONTROLS_TOUCH) return;
  PlayerPrefsSave::SetInt(PlayerPref_Options_Controls, controls);
  ApplyControls();
}

bool Options::IsZen() const { return PlayerPrefsSave::GetInt(PlayerPref_Options_Zen, DEFAULT_ZEN ? 1 : 0) != 0; }
void Options::SetZen(bool on) { PlayerPrefsSave::SetInt(PlayerPref_Options_Zen, on ? 1 : 0); }

bool Options::IsAutoFill() const {
  return PlayerPrefsSave::GetInt(PlayerPref_Options_AutoFill, DEFAULT_AUTOFILL ? 1 : 0) != 0;
}
void Options::SetAutoFill(bool on) { PlayerPrefsSave::SetInt(PlayerPref_Options_AutoFill, on ? 1 : 0); }

bool Options::IsLevelMusicEnabled() const { return PlayerPrefsSave::GetInt(PlayerPref_EnableLevelMusic, 1) != 0; }
void Options::SetLevelMusicEnabled(bool enabled) {
  PlayerPrefsSave::SetInt(PlayerPref_EnableLevelMusic, enabled ? 1 : 0);
  levelMusicMuted.SetValue(!enabled);
}

void Options::ApplySoundLevel() const { engine::Audio::SetMasterVolume(Volume(SavedSoundLevel())); }
void Options::ApplyMusicLevel() const { SetGroupVolume(MUSIC_GROUP, MusicLevel()); }
void Options::ApplyEffectsLevel() const { SetGroupVolume(EFFECTS_GROUP, EffectsLevel()); }

void Options::ApplyLanguage() const {
  const std::string language = SavedLanguage();
  if (language != engine::Localization::CurrentLanguage()) engine::Localization::SetLanguage(language);
}

void Options::ApplyAll() {
  ApplySoundLevel();
  ApplyMusicLevel();
  ApplyEffectsLevel();
  ApplyLanguage();
  ApplyControls();
  levelMusicMuted.SetValue(!IsLevelMusicEnabled());
}

bool Options::Save() const { return PlayerPrefsSave::Save(); }

float Options::Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
  if (fromMax == fromMin) return toMin;
  return std::fabs((fromMin - value) / (fromMax - fromMin)) * (toMax - toMin) + toMin;
}
