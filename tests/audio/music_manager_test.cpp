#include "audio/music_manager.h"

#include "audio/music_override.h"
#include "audio_fixture.h"
#include "engine/audio/audio_source.h"

using audio_testing::Clip;

namespace {

class MusicManagerTest : public audio_testing::AudioTest {
 protected:
  Zuvo::MusicManager* music = nullptr;
  std::shared_ptr<const engine::AudioClip> a = Clip("a", 5), b = Clip("b", 5), c = Clip("c", 5);

  void SetUp() override {
    AudioTest::SetUp();
    engine::Audio::Mixer().AddSnapshot("Default", {{"Music", 1}});
    engine::Audio::Mixer().AddSnapshot("Dialog", {{"Music", 0.5f}});
    engine::Node* n = node->CreateChild("Music");
    n->SetActive(false);  // set up before it wakes
    music = n->AddComponent<Zuvo::MusicManager>();
    music->musicsPath.clear();
    music->mixerPath.clear();
    n->SetActive(true);
  }
  // Frames of 1/60 s: the manager's step, then the sound system's, as in the game's frame.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      music->Step(1.0f / 60);
      engine::Audio::Update(1.0f / 60);
    }
  }
  engine::AudioSource* Source() const { return music->GetMusicChannel()->GetSource(); }
};

TEST_F(MusicManagerTest, StartsAtTheNextUpdateAtFullVolumeLoopingOnTheMusicGroup) {
  music->PlayMusic(a);
  EXPECT_FALSE(music->IsMusicPlaying());
  Run(1.0f / 60);
  ASSERT_TRUE(music->IsMusicPlaying());
  EXPECT_EQ(music->CurrentMusic(), a);
  EXPECT_EQ(Source()->Volume(), 1);
  EXPECT_EQ(Source()->OutputGroup(), "Music");
  Run(6);  // past the clip's end: it loops
  EXPECT_TRUE(music->IsMusicPlaying());
}

TEST_F(MusicManagerTest, SameClipFadesOutAndRestartsFromTheBeginning) {
  music->PlayMusic(a);
  Run(2);
  EXPECT_NEAR(Source()->Time(), 2, 0.05);
  music->PlayMusic(a);
  Run(0.15f);
  EXPECT_NEAR(Source()->Volume(), 0.5f, 0.02f);  // half-way down the 0.3 s fade
  EXPECT_NEAR(Source()->Time(), 2.15, 0.05);     // the old pass goes on while it fades
  Run(0.17f);
  EXPECT_TRUE(music->IsMusicPlaying());
  EXPECT_EQ(Source()->Volume(), 1);
  EXPECT_LT(Source()->Time(), 0.05);  // started again
}

TEST_F(MusicManagerTest, WhileMutedTheOldClipStopsAtOnceAndTheNewOnePlaysMuted) {
  music->PlayMusic(a);
  Run(1);
  music->MuteMusic(true);
  EXPECT_TRUE(music->IsMusicPlaying());  // muted music runs on silently
  music->PlayMusic(b);
  EXPECT_EQ(Source()->Volume(), 0);  // cut, not faded
  Run(1.0f / 60);
  EXPECT_EQ(music->CurrentMusic(), b);
  EXPECT_TRUE(music->IsMusicPlaying());
  EXPECT_TRUE(Source()->Mute());
  EXPECT_LT(Source()->Time(), 0.02);
  music->MuteMusic(false);
  EXPECT_FALSE(music->IsMusicMuted());
}

TEST_F(MusicManagerTest, TheLastRequestDuringAFadeWinsAndStopDropsIt) {
  music->PlayMusic(a);
  Run(1);
  music->PlayMusic(b);
  Run(0.1f);
  music->PlayMusic(c);
  Run(0.25f);
  EXPECT_EQ(music->CurrentMusic(), c);
  EXPECT_TRUE(music->IsMusicPlaying());
  music->PlayMusic(a);
  music->StopMusic();
  Run(0.5f);
  EXPECT_FALSE(music->IsMusicPlaying());
  EXPECT_EQ(music->CurrentMusic(), c);                           // the last clip stays the current one
  music->PlayMusic(std::shared_ptr<const engine::AudioClip>());  // no clip: a stop
  Run(0.1f);
  EXPECT_FALSE(music->IsMusicPlaying());
}

TEST_F(MusicManagerTest, DialogMixDucksTheMusicOverASecondAndKeepsThePlayersGain) {
  engine::AudioMixer& mixer = engine::Audio::Mixer();
  mixer.SetGroupGain("Music", 0.6f);  // the player's music level
  music->UseDialogMusicMix();
  Run(0.5f);
  EXPECT_NEAR(mixer.GroupVolume("Music"), 0.6f * 0.75f, 0.01f);
  Run(0.5f);
  EXPECT_NEAR(mixer.GroupVolume("Music"), 0.3f, 1e-4);
  music->UseDefaultMusicMix(false);
  Run(1);
  EXPECT_NEAR(mixer.GroupVolume("Music"), 0.6f, 1e-4);
  music->UseDialogMusicMix();
  music->UseDefaultMusicMix(true);  // at once
  EXPECT_NEAR(mixer.GroupVolume("Music"), 0.6f, 1e-4);
  EXPECT_EQ(mixer.CurrentSnapshot(), "Default");
}

TEST_F(MusicManagerTest, AScreensOwnMusicGivesBackWhatWasAskedForBefore) {
  Zuvo::MusicOverride shop;
  music->PlayMusic(a);  // by clip: no path to go back to
  shop.End();           // no Begin yet: nothing
  Run(0.1f);
  EXPECT_EQ(music->CurrentMusic(), a);
  // Paths are what a screen restores; a missing tune is asked for all the same.
  music->PlayMusic(std::string("Audio/Music/nowhere_map"));
  EXPECT_EQ(music->RequestedMusicPath(), "Audio/Music/nowhere_map");
  shop.Begin("Audio/Music/nowhere_shop");
  shop.Begin("Audio/Music/nowhere_shop");  // twice keeps the first memory
  EXPECT_EQ(music->RequestedMusicPath(), "Audio/Music/nowhere_shop");
  shop.End();
  EXPECT_EQ(music->RequestedMusicPath(), "Audio/Music/nowhere_map");
  EXPECT_FALSE(shop.IsActive());
}

}  // namespace
