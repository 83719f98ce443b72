// The game's own sound content: the registry names an event for every id the game plays, each
// event's sound renders, and no effect clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "audio/audio_event_registry.h"
#include "audio/mixer_content.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_assets.h"
#include "engine/audio/synth.h"
#include "engine/paths.h"

namespace {

class ShippedContent : public ::testing::Test {
 protected:
  std::string before;
  void SetUp() override {
    before = engine::Paths::ContentRoot();
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
  }
  void TearDown() override {
    engine::AudioAssets::Reset();
    engine::Audio::Shutdown();
    engine::Paths::SetContentRoot(before);
  }
};

// Every id the game plays, where it plays it.
const char* const kPlayedIds[] = {"DRAW_BLOCK",  "DRAW_CROSS", "MISTAKE",     "LINE_DONE",    "MONSTER_HIT",
                                  "MONSTER_DIE", "PLAYER_HIT", "SPAWN_ITEM",  "LOOT_ITEM",    "COIN",
                                  "USE_ITEM",    "LEVEL_WIN",  "LEVEL_LOSE",  "MUSIC_TOGGLE", "START_LEVEL",
                                  "TELEPORT",    "POPUP_OPEN", "UI_NAVIGATE", "UI_CONFIRM",   "DIALOG_OPEN",
                                  "DIALOG_BLIP", "SHOP_BUY",   "SHOP_REFUSE"};

TEST_F(ShippedContent, EveryPlayedIdHasAnEventWhoseSoundsRenderBelowFullScale) {
  const Zuvo::AudioEventRegistry registry = Zuvo::AudioEventRegistry::Load("Audio/AudioEvents", "Sfx");
  for (const char* id : kPlayedIds) EXPECT_NE(registry.FindEventByID(id), nullptr) << id;
  std::set<std::string> paths;
  for (const auto& item : registry.eventList) {
    EXPECT_EQ(item.audioEvent->mixerGroup, "Sfx") << item.ID;
    if (auto* basic = dynamic_cast<const Zuvo::AudioEventBasic*>(item.audioEvent.get()))
      paths.insert(basic->clip.Path());
    if (auto* random = dynamic_cast<const Zuvo::AudioEventRandom*>(item.audioEvent.get()))
      for (const auto& c : random->clips) paths.insert(c.Path());
  }
  const float ceiling = std::pow(10.0f, -1.0f / 20);  // -1 dBFS
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    auto json = engine::Resources::LoadJson(path);
    ASSERT_TRUE(json);
    engine::SynthSound sound;
    std::string error;
    ASSERT_TRUE(engine::Synth::FromJson(*json, path, sound, error)) << error;
    const std::vector<float> samples = engine::Synth::RenderMono(sound);
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, ceiling);
    EXPECT_GT(peak, 0.05f);                                                           // heard at all
    EXPECT_LT(samples.size() / static_cast<double>(engine::AUDIO_SAMPLE_RATE), 1.5);  // an effect is short
  }
}

TEST_F(ShippedContent, TheMixerHasTheTwoMusicMixes) {
  engine::Audio::Init(false);
  engine::Audio::Mixer().SetGroupGain("Music", 0.8f);  // the player's level, set before the content is read
  ASSERT_TRUE(Zuvo::LoadMixerContent());
  engine::AudioMixer& mixer = engine::Audio::Mixer();
  ASSERT_TRUE(mixer.HasSnapshot("Default"));
  ASSERT_TRUE(mixer.HasSnapshot("Dialog"));
  mixer.TransitionToSnapshot("Dialog", 0);
  EXPECT_NEAR(mixer.GroupVolume("Music"), 0.8f * 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(mixer.GroupVolume("Sfx"), 1);  // effects stay above the ducked music
  mixer.TransitionToSnapshot("Default", 0);
  EXPECT_FLOAT_EQ(mixer.GroupVolume("Music"), 0.8f);
}

}  // namespace
