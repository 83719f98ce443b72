/*
 * Checks the preference store and the options built on it, from single records in memory to the
 * bytes of save.json. The store is static and holds no data itself: it is connected to a
 * preferences object and a commit function, so each test works on whichever object was connected
 * last. One group of tests connects it to a bare data struct and counts the commits. The other
 * runs over a whole save with audio and two languages, changes options through their setters, and
 * looks for the effect in the mixer, the localization, the records and the file. Setters change
 * memory at once, and the disk sees nothing until a save is asked for.
 */
#include "persistence/options.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/log.h"
#include "options_fixture.h"
#include "persistence/player_prefs_save.h"

namespace {

// The volume the voices ask of a device, per channel.
struct VolumeOutput : engine::IAudioOutput {
  // Indexed by channel. The volume test uses the slot of a played voice as its channel number, so
  // it can look up what the device was last told for that voice.
  std::array<float, 64> volume{};
  std::array<bool, 64> playing{};
  bool Start(int ch, std::shared_ptr<const engine::AudioClip>, double, float, bool) override {
    // The assignment is also the return value: the channel is marked as playing and the start is
    // reported as successful.
    return playing[static_cast<size_t>(ch)] = true;
  }
  void Stop(int ch) override { playing[static_cast<size_t>(ch)] = false; }
  void SetVolume(int ch, float v) override { volume[static_cast<size_t>(ch)] = v; }
  bool IsChannelPlaying(int ch) const override { return playing[static_cast<size_t>(ch)]; }
};

std::shared_ptr<const engine::AudioClip> Loop() {
  return std::make_shared<engine::AudioClip>(engine::AudioClip::FromMono("loop", std::vector<float>(4410, 0.1f)));
}

}  // namespace

// The store on its own, before and after it is connected ----------------------------------------

class PrefsStore : public ::testing::Test {
 protected:
  // The store is static and outlives the fixture, while the functions given to it capture this.
  // Without the reset, the next test would start with a store that points into a destroyed object.
  void TearDown() override { PlayerPrefsSave::Reset(); }
  void Connect() {
    // The first function hands out a reference, so changes made through the store land in data,
    // where the tests read them directly. The second uses the comma operator to count a commit and
    // then report success.
    PlayerPrefsSave::Init([this]() -> PlayerPrefsSaveData& { return data; }, [this] { return ++commits, true; });
  }
  PlayerPrefsSaveData data;
  int commits = 0;
};

TEST_F(PrefsStore, BeforeItIsConnectedReadsGiveDefaultsAndChangesAreLost) {
  PlayerPrefsSave::Init([this]() -> PlayerPrefsSaveData& { return data; }, nullptr);  // half connected
  EXPECT_FALSE(PlayerPrefsSave::IsInitialized());
  // The two changes must vanish rather than wait for a connection: the reads below give the
  // caller's default, 5 and not 2, and data stays empty.
  PlayerPrefsSave::SetInt("Options_Sound", 2);
  PlayerPrefsSave::SetString("Options_Lang", "french");
  EXPECT_EQ(PlayerPrefsSave::GetInt("Options_Sound", 5), 5);
  EXPECT_EQ(PlayerPrefsSave::GetString("Options_Lang", "english"), "english");
  EXPECT_FALSE(PlayerPrefsSave::HasKey("Options_Sound"));
  EXPECT_FALSE(PlayerPrefsSave::Save());
  EXPECT_TRUE(data.IntValues.empty());
  EXPECT_TRUE(data.StringValues.empty());
  // Options over a store that isn't connected must still be usable, and answer with their own
  // defaults.
  Options options;
  EXPECT_EQ(options.SavedSoundLevel(), Options::DEFAULT_SOUND_LEVEL);
  EXPECT_TRUE(options.IsLevelMusicEnabled());
}

TEST_F(PrefsStore, TheFirstRecordOfAKeyWinsAndEachTypeHasItsOwnList) {
  Connect();
  // The same key twice in one list can't come from SetInt, which changes an existing record, but a
  // list can hold it. The key k sits in three lists to show that a lookup by type never crosses
  // into another list.
  data.IntValues = {{"Options_Sound", 3}, {"Options_Sound", 9}, {"k", 1}};
  data.StringValues = {{"k", "text"}};
  data.FloatValues = {{"k", 0.25f}};
  EXPECT_EQ(PlayerPrefsSave::GetInt("Options_Sound"), 3);
  PlayerPrefsSave::SetInt("Options_Sound", 4);  // only the first changes
  EXPECT_EQ(data.IntValues[0].value, 4);
  EXPECT_EQ(data.IntValues[1].value, 9);
  EXPECT_EQ(PlayerPrefsSave::GetInt("k"), 1);
  EXPECT_EQ(PlayerPrefsSave::GetString("k"), "text");
  EXPECT_FLOAT_EQ(PlayerPrefsSave::GetFloat("k"), 0.25f);
  EXPECT_EQ(PlayerPrefsSave::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefsSave::GetInt("missing"), 0);
  PlayerPrefsSave::SetString("new", "x");  // appended
  ASSERT_EQ(data.StringValues.size(), 2u);
  EXPECT_EQ(data.StringValues[1].id, "new");

  PlayerPrefsSave::DeleteKey("k");  // from every list, the first record only
  // The integers go from three records to two, the strings from two to one (the appended "new"
  // stays), and the floats from one to none.
  EXPECT_TRUE(data.FloatValues.empty());
  EXPECT_EQ(data.StringValues.size(), 1u);
  EXPECT_EQ(data.IntValues.size(), 2u);
  EXPECT_FALSE(PlayerPrefsSave::HasKey("k"));
  PlayerPrefsSave::DeleteKey("Options_Sound");
  EXPECT_EQ(PlayerPrefsSave::GetInt("Options_Sound"), 9);  // the second one shows through
  EXPECT_EQ(commits, 0);                                   // nothing reaches the disk without Save
  EXPECT_TRUE(PlayerPrefsSave::Save());
  EXPECT_EQ(commits, 1);
  PlayerPrefsSave::DeleteAll();
  EXPECT_FALSE(PlayerPrefsSave::HasKey("new"));
  EXPECT_TRUE(data.IntValues.empty());
}

// The options over a save ----------------------------------------------------------------------

using OptionsTest = OptionsFixture;

TEST_F(OptionsTest, ANewSavePlaysAtHalfVolumeInTheCurrentLanguageWithNothingStored) {
  options.ApplyAll();
  // With no record the sound level is 5 of 10, which maps to a master volume of 0.5. The groups
  // start at full volume, so the master alone sets how loud a new game is.
  EXPECT_FLOAT_EQ(engine::Audio::MasterVolume(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Audio::Mixer().GroupVolume(Options::MUSIC_GROUP), 1);
  EXPECT_FLOAT_EQ(engine::Audio::Mixer().GroupVolume(Options::EFFECTS_GROUP), 1);
  EXPECT_EQ(options.SavedLanguage(), "english");
  EXPECT_EQ(options.Controls(), Options::DEFAULT_CONTROLS);
  EXPECT_FALSE(options.IsZen());
  EXPECT_FALSE(options.IsAutoFill());
  EXPECT_FALSE(options.levelMusicMuted.Value());
  // Reading and applying store nothing: a new game's file keeps empty lists.
  const PlayerPrefsSaveData& prefs = save.GetPlayerPrefs();
  EXPECT_TRUE(prefs.IntValues.empty() && prefs.StringValues.empty());
}

TEST_F(OptionsTest, EachVolumeIsHeardAtOnceOnTheSoundsOfItsGroup) {
  VolumeOutput out;
  engine::Audio::SetOutputForTesting(&out);
  options.ApplyAll();
  engine::VoiceSettings music, effect;
  music.loop = effect.loop = true;
  music.group = Options::MUSIC_GROUP;
  effect.group = Options::EFFECTS_GROUP;
  const size_t m = static_cast<size_t>(engine::Audio::Play(Loop(), music).slot);
  const size_t e = static_cast<size_t>(engine::Audio::Play(Loop(), effect).slot);
  // A voice is heard at its group's volume times the master volume, here 1 * 0.5.
  EXPECT_FLOAT_EQ(out.volume[m], 0.5f);
  EXPECT_FLOAT_EQ(out.volume[e], 0.5f);

  // The mixer takes a group's volume at once; the device hears it at the frame's audio update.
  options.SetEffectsLevel(3);
  EXPECT_FLOAT_EQ(engine::Audio::Mixer().GroupVolume(Options::EFFECTS_GROUP), 0.3f);
  engine::Audio::Update(0);
  // The effects group at 0.3 times the master at 0.5 gives 0.15, while the music voice keeps its
  // 0.5.
  EXPECT_FLOAT_EQ(out.volume[e], 0.15f);
  EXPECT_FLOAT_EQ(out.volume[m], 0.5f);
  options.SetMusicLevel(0);
  engine::Audio::Update(0);
  EXPECT_EQ(out.volume[m], 0);
  EXPECT_FLOAT_EQ(out.volume[e], 0.15f);
  options.SetSavedSoundLevel(10);  // the master volume reaches the device without waiting
  // With the master at 1, what is left is the group's own 0.3.
  EXPECT_FLOAT_EQ(out.volume[e], 0.3f);
  options.SetSavedSoundLevel(0);  // 0% silences everything
  EXPECT_EQ(out.volume[e], 0);
  // One record each for effects, music and sound. Setting the sound level twice changed its record
  // instead of adding another.
  EXPECT_EQ(save.GetPlayerPrefs().IntValues.size(), 3u);
  EXPECT_EQ(options.EffectsLevel(), 3);
  EXPECT_EQ(options.MusicLevel(), 0);
  EXPECT_EQ(options.SavedSoundLevel(), 0);
  // The output is a local of this test, and the fixture shuts the audio down after the test body
  // has ended, so it has to be detached while it still exists.
  engine::Audio::SetOutputForTesting(nullptr);
}

TEST_F(OptionsTest, ALanguageIsShownAtOnceAndOnlyOfferedLanguagesAreTaken) {
  options.ApplyAll();
  std::string heard;
  engine::Localization::onLanguageChanged.Subscribe([&](const std::string& l) { heard = l; });
  EXPECT_TRUE(options.SetSavedLanguage("French"));  // any letter case, stored by its own name
  EXPECT_EQ(heard, "french");
  EXPECT_EQ(engine::Localization::Translate("options_back"), "Retour");
  EXPECT_EQ(PlayerPrefsSave::GetString(Options::PlayerPref_Options_Lang), "french");
  // A name from nowhere (a hand-edited save, a path) is never handed to the localization.
  engine::Log::SetConsoleEnabled(false);
  for (const char* bad : {"klingon", "../french", "", "french.json"}) {
    // A refused name returns false and leaves the stored language as it was, so the earlier choice
    // survives each bad one.
    EXPECT_FALSE(options.SetSavedLanguage(bad)) << bad;
    EXPECT_EQ(options.SavedLanguage(), "french") << bad;
  }
}

TEST_F(OptionsTest, ValuesFromAnEditedSaveAreBroughtIntoRange) {
  struct Case {
    const char* key;
    int stored;
    // The lambdas in the table capture nothing, so they convert to plain function pointers and
    // each case can name its own getter.
    int (*read)(const Options&);
    int expected;
  };
  // Levels are clamped to the nearer end (50 becomes 10, -3 becomes 0), an unknown control layout
  // falls back to the default, and a nonzero switch counts as on.
  const Case cases[] = {
      {Options::PlayerPref_Options_Sound, 50, [](const Options& o) { return o.SavedSoundLevel(); }, 10},
      {Options::PlayerPref_Options_Sound, -3, [](const Options& o) { return o.SavedSoundLevel(); }, 0},
      {Options::PlayerPref_Options_Music, 11, [](const Options& o) { return o.MusicLevel(); }, 10},
      {Options::PlayerPref_Options_Effects, -1, [](const Options& o) { return o.EffectsLevel(); }, 0},
      {Options::PlayerPref_Options_Controls, 7, [](const Options& o) { return o.Controls(); },
       Options::DEFAULT_CONTROLS},
      {Options::PlayerPref_Options_Controls, 0, [](const Options& o) { return o.Controls(); },
       Options::OPTIONS_CONTROLS_PAD},
      {Options::PlayerPref_Options_Zen, 5, [](const Options& o) { return o.IsZen() ? 1 : 0; }, 1},
  };
  for (const Case& c : cases) {
    // Several cases share a key, and the first record of a key wins. Without clearing the list,
    // the 50 of the first case would hide the -3 of the second.
    save.GetPlayerPrefs() = {};
    save.GetPlayerPrefs().IntValues.push_back({c.key, c.stored});
    EXPECT_EQ(c.read(options), c.expected) << c.key << " " << c.stored;
  }
  save.GetPlayerPrefs() = {};
  save.GetPlayerPrefs().IntValues.push_back({Options::PlayerPref_Options_Sound, 50});
  options.ApplyAll();
  EXPECT_FLOAT_EQ(engine::Audio::MasterVolume(), 1);  // not 5
  save.GetPlayerPrefs().StringValues.push_back({Options::PlayerPref_Options_Lang, "../../etc/passwd"});
  engine::Log::SetConsoleEnabled(false);
  options.ApplyAll();
  // The stored string isn't an offered language, so the getter answers with the current one and
  // applying it changes nothing.
  EXPECT_EQ(options.SavedLanguage(), "english");
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "english");
  options.SetControls(7);  // refused: the layout stays what it was
  EXPECT_EQ(options.Controls(), Options::DEFAULT_CONTROLS);
}

TEST_F(OptionsTest, OptionsGoThroughTheSaveFileBytesAndComeBack) {
  // Zero is a deliberate choice here: read back, it must stay 0 and not be mistaken for a missing
  // record, which would give 5.
  options.SetSavedSoundLevel(0);
  options.SetMusicLevel(7);
  options.SetEffectsLevel(2);
  options.SetSavedLanguage("french");
  options.SetControls(Options::OPTIONS_CONTROLS_PAD);
  options.SetZen(true);
  options.SetAutoFill(true);
  options.SetLevelMusicEnabled(false);
  EXPECT_EQ(Bytes("save.json"), "<none>");  // in memory only, until the save is written
  ASSERT_TRUE(options.Save());
  const std::string bytes = Bytes("save.json");
  // Records are appended as their options are first set, so the expected order is that of the
  // calls above. Switches are stored as the integers 0 and 1, and the language goes to the list of
  // strings.
  EXPECT_NE(bytes.find(R"("preferences":{"BoolValues":[],"IntValues":[{"id":"Options_Sound","value":0},)"
                       R"({"id":"Options_Music","value":7},{"id":"Options_Effects","value":2},)"
                       R"({"id":"Options_Controls","value":0},{"id":"Options_Zen","value":1},)"
                       R"({"id":"Options_AutoFill","value":1},{"id":"enableLevelMusic","value":0}],)"
                       R"("FloatValues":[],"StringValues":[{"id":"Options_Lang","value":"french"}]}})"),
            std::string::npos)
      << bytes;

  // A new run: the file is read, the store connected to it, the options applied.
  engine::Localization::SetLanguage("english");
  Save read = Save::Read();
  // From here the store works on the save just read, no longer on the fixture's, so the values
  // below can only come from the file.
  Options::Connect(read);
  Options again;
  again.ApplyAll();
  EXPECT_EQ(again.SavedSoundLevel(), 0);
  EXPECT_EQ(again.MusicLevel(), 7);
  EXPECT_EQ(again.EffectsLevel(), 2);
  EXPECT_EQ(again.SavedLanguage(), "french");
  EXPECT_EQ(again.Controls(), Options::OPTIONS_CONTROLS_PAD);
  EXPECT_TRUE(again.IsZen());
  EXPECT_TRUE(again.IsAutoFill());
  EXPECT_FALSE(again.IsLevelMusicEnabled());
  // The language was set back to English before the read, so French here shows that ApplyAll
  // restored it.
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "french");
  EXPECT_FLOAT_EQ(engine::Audio::MasterVolume(), 0);
  EXPECT_FLOAT_EQ(engine::Audio::Mixer().GroupVolume(Options::EFFECTS_GROUP), 0.2f);
  ASSERT_TRUE(read.Write());
  EXPECT_EQ(Bytes("save.json"), bytes);  // and written again, the same bytes
}

TEST_F(OptionsTest, TheLevelMusicSwitchIsRestoredFromTheSaveAtStart) {
  Save muted;
  muted.GetPlayerPrefs().IntValues.push_back({Options::PlayerPref_EnableLevelMusic, 0});
  // Goes through the disk, so that the switch is read from a file as at a real start.
  ASSERT_TRUE(muted.Write());

  Save read = Save::Read();
  Options fresh;
  EXPECT_FALSE(fresh.levelMusicMuted.Value());  // before start-up connects the store: music on
  Options::Connect(read);
  std::vector<bool> heard;
  fresh.levelMusicMuted.onChange.Subscribe([&](bool muted) { heard.push_back(muted); });
  fresh.ApplyAll();
  EXPECT_TRUE(fresh.levelMusicMuted.Value());
  // Listeners hear one change, from false to true. The value is the reverse of the stored switch:
  // a stored 0 means muted.
  EXPECT_EQ(heard, std::vector<bool>{true});
  fresh.SetLevelMusicEnabled(true);
  EXPECT_FALSE(fresh.levelMusicMuted.Value());
  EXPECT_EQ(PlayerPrefsSave::GetInt(Options::PlayerPref_EnableLevelMusic), 1);
}

TEST(OptionsMap, MapsLevelsToVolumesInFloats) {
  EXPECT_FLOAT_EQ(Options::Map(5, 0, 10, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(Options::Map(3, 0, 10, 0, 1), 0.3f);  // not 0, as an integer division would give
  EXPECT_FLOAT_EQ(Options::Map(10, 0, 10, 0, 1), 1);
  // The input range runs from 2 to 2, so there is nothing to divide by; the result is the low end
  // of the output range, even for an input of 4 that lies outside.
  EXPECT_FLOAT_EQ(Options::Map(4, 2, 2, 0.25f, 1), 0.25f);  // an empty range
}
