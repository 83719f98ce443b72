#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/node.h"
#include "engine/scene.h"

using namespace engine;

namespace {
std::shared_ptr<const AudioClip> Clip(double seconds) {
  return std::make_shared<AudioClip>(
      AudioClip::FromMono("c", std::vector<float>(static_cast<size_t>(seconds * AUDIO_SAMPLE_RATE), 0.1f)));
}
}  // namespace

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource* source = nullptr;
  void SetUp() override {
    Audio::Init(false);
    World::RegisterScene("audio-test",
                         [this](Scene& s) { source = s.CreateRoot("Music")->AddComponent<AudioSource>(); });
    World::LoadSceneNow("audio-test");
  }
  void TearDown() override {
    World::Reset(true);
    Audio::Shutdown();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Audio::Update(1.0f / 60);
  }
};

TEST_F(AudioSourceTest, PlaysItsClipAndRestartsOnPlay) {
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->IsPlaying());
  source->SetClip(Clip(1));
  source->Play();
  Run(30);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5, 1e-4);
  source->Play();  // from the start again
  EXPECT_EQ(source->Time(), 0);
  Run(59);
  EXPECT_TRUE(source->IsPlaying());
  Run(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SettingsApplyToTheSoundPlaying) {
  source->SetClip(Clip(1));
  source->Play();
  source->SetLoop(true);
  Run(120);
  EXPECT_TRUE(source->IsPlaying());  // looping was switched on mid-way
  source->SetMute(true);
  EXPECT_TRUE(source->IsPlaying());
  source->SetLoop(false);
  source->SetPitch(4);
  Run(15);  // what is left of the pass, at four times the speed
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->Mute());
}

TEST_F(AudioSourceTest, NewClipDisableAndDestroyStopTheSound) {
  source->SetClip(Clip(5));
  source->Play();
  source->SetClip(Clip(5));
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->GetNode()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->playOnEnable = true;
  source->GetNode()->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  World::Reset(true);
  EXPECT_EQ(Audio::PlayingCount(), 0);
}
