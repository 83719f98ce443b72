#pragma once
// The player's options, by name, with their defaults and their effects. Options keep no value
// of their own: each one is read from and written to the preference store (so, in the save),
// and a change takes effect at once. Values read from the store are brought into range, since
// the save is a file a player can edit: a sound level of 50 is 10, an unknown control layout
// is the default, a language the game does not offer is the current one.
#include <string>

#include "toolkit/bool_property.h"

class Save;

class Options {
 public:
  static constexpr const char* PlayerPref_Options_Sound = "Options_Sound";
  static constexpr const char* PlayerPref_Options_Music = "Options_Music";
  static constexpr const char* PlayerPref_Options_Effects = "Options_Effects";
  static constexpr const char* PlayerPref_Options_Lang = "Options_Lang";
  static constexpr const char* PlayerPref_Options_Controls = "Options_Controls";
  static constexpr const char* PlayerPref_Options_Zen = "Options_Zen";
  static constexpr const char* PlayerPref_Options_AutoFill = "Options_AutoFill";
  static constexpr const char* PlayerPref_EnableLevelMusic = "enableLevelMusic";

  // The mixer groups the music and the sound effects play through.
  static constexpr const char* MUSIC_GROUP = "Music";
  static constexpr const char* EFFECTS_GROUP = "Sfx";

  static constexpr int MAX_SOUND_LEVEL = 10;
  static constexpr int DEFAULT_SOUND_LEVEL = 5;
  static constexpr int DEFAULT_MUSIC_LEVEL = 10;
  static constexpr int DEFAULT_EFFECTS_LEVEL = 10;
  static constexpr int OPTIONS_CONTROLS_PAD = 0;
  static constexpr int OPTIONS_CONTROLS_TOUCH = 1;
  // Desktop default: pointer strokes on the grid, since a mouse is always at hand.
  static constexpr int DEFAULT_CONTROLS = OPTIONS_CONTROLS_TOUCH;
  static constexpr bool DEFAULT_ZEN = false;
  static constexpr bool DEFAULT_AUTOFILL = false;

  // Connects the preference store to `save`: its record holds the values, its write commits
  // them. The save must outlive the connection (the game's does).
  static void Connect(::Save& save);
  static void Disconnect();

  // Sound levels 0 to 10: the master volume, then the music's and the effects' mixer groups,
  // each level / 10. Setting one stores it and sets the volume at once.
  int SavedSoundLevel() const;
  void SetSavedSoundLevel(int level);
  int MusicLevel() const;
  void SetMusicLevel(int level);
  int EffectsLevel() const;
  void SetEffectsLevel(int level);

  // The language by its localization name ("english"); the current one until the player picks
  // one. Setting a language the game does not offer changes nothing and returns false.
  std::string SavedLanguage() const;
  bool SetSavedLanguage(const std::string& language);

  // OPTIONS_CONTROLS_PAD or OPTIONS_CONTROLS_TOUCH; read by the grid's input when it next needs it.
  int Controls() const;
  void SetControls(int controls);
  // Monsters never bring the hero below one heart.
  bool IsZen() const;
  void SetZen(bool on);
  // Completed lines cross their empty cells by themselves.
  bool IsAutoFill() const;
  void SetAutoFill(bool on);

  // The level-music switch: stored as 1 (music on) or 0 (muted), and shown to its listeners
  // through `levelMusicMuted`, which ApplyAll sets from the store at start.
  bool IsLevelMusicEnabled() const;
  void SetLevelMusicEnabled(bool enabled);
  Property::BoolProperty levelMusicMuted{false};

  void ApplySoundLevel() const;
  void ApplyMusicLevel() const;
  void ApplyEffectsLevel() const;
  void ApplyLanguage() const;
  // Nothing to do: the grid's input reads the layout each time it needs it.
  void ApplyControls() const {}
  // Every option with an effect of its own: the volumes, the language, the level-music switch.
  void ApplyAll();
  // Writes the save (which holds the options); false when the write failed or nothing is connected.
  bool Save() const;

  // |(fromMin - value) / (fromMax - fromMin)| * (toMax - toMin) + toMin, in floats; toMin for
  // an empty range.
  static float Map(float value, float fromMin, float fromMax, float toMin, float toMax);
};
