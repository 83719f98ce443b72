#include <array>

#include "audio/animation_sound.h"
#include "audio/audio_event.h"
#include "audio/audio_event_manager.h"
#include "audio/audio_source_pool.h"
#include "audio/mute_button.h"
#include "audio_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

using audio_testing::Clip;

namespace {

class AudioEventsTest : public audio_testing::AudioTest {
 protected:
  Zuvo::AudioSourcePool* pool = nullptr;
  Zuvo::AudioEventManager* manager = nullptr;
  std::shared_ptr<const engine::AudioClip> beep = Clip("beep", 0.5);

  void SetUp() override {
    AudioTest::SetUp();
    engine::Node* n = node->CreateChild("Sounds");
    n->SetActive(false);
    pool = n->AddComponent<Zuvo::AudioSourcePool>();
    manager = n->AddComponent<Zuvo::AudioEventManager>();
    manager->registryPath.clear();
    manager->audioSourcePool = pool;
    auto basic = std::make_shared<Zuvo::AudioEventBasic>();
    basic->clip = Zuvo::AudioClipRef(beep);
    basic->pitch = 2;
    basic->volume = 0.4f;
    basic->mixerGroup = "Sfx";
    manager->eventRegistry.eventList.push_back({"BEEP", basic});
    n->SetActive(true);
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      engine::Audio::Update(1.0f / 60);
      pool->Recycle();
    }
  }
};

TEST_F(AudioEventsTest, AnEventSetsEverythingOnTheSourceItPlaysOn) {
  manager->Play("BEEP");
  ASSERT_EQ(pool->UsedCount(), 1);
  engine::Audio::Update(0);
  EXPECT_EQ(engine::Audio::PlayingCount(), 1);
  Run(0.2f);
  EXPECT_EQ(pool->UsedCount(), 1);
  Run(0.1f);  // 0.5 s at twice the speed
  EXPECT_EQ(pool->UsedCount(), 0);
  engine::AudioSource* s = pool->GetUnusedSource();
  EXPECT_EQ(s->Clip(), beep);
  EXPECT_EQ(s->Pitch(), 2);
  EXPECT_FLOAT_EQ(s->Volume(), 0.4f);
  EXPECT_EQ(s->OutputGroup(), "Sfx");
  EXPECT_EQ(manager->LastPlayedID(), "BEEP");
}

TEST_F(AudioEventsTest, PoolGrowsForSoundsAtOnceAndHandsBackTheLastReturned) {
  manager->Play("BEEP");
  manager->Play("BEEP");  // same frame: a second source
  EXPECT_EQ(pool->UsedCount(), 2);
  EXPECT_EQ(pool->AvailableCount(), 0);
  engine::Audio::Update(0);
  EXPECT_EQ(engine::Audio::PlayingCount(), 2);
  Run(0.5f);
  EXPECT_EQ(pool->AvailableCount(), 2);  // never shrinks
  engine::AudioSource* first = pool->GetUnusedSource();
  pool->Recycle();  // not playing: straight back
  EXPECT_EQ(pool->GetUnusedSource(), first);
  EXPECT_EQ(pool->UsedCount(), 1);
  EXPECT_EQ(pool->AvailableCount(), 1);
}

TEST_F(AudioEventsTest, AnIdTheRegistryLacksOrNoClipPlaysNothing) {
  manager->Play("NO_SUCH_SOUND");
  EXPECT_EQ(pool->UsedCount(), 1);  // taken, then given back at the next update
  engine::Audio::Update(0);
  EXPECT_EQ(engine::Audio::PlayingCount(), 0);
  pool->Recycle();
  EXPECT_EQ(pool->UsedCount(), 0);
  EXPECT_EQ(pool->AvailableCount(), 1);
  manager->Play(std::shared_ptr<const engine::AudioClip>());
  EXPECT_EQ(pool->UsedCount(), 0);
  manager->Play(beep);  // a bare clip: pitch 1, volume 1, the default group
  engine::Audio::Update(0);
  EXPECT_EQ(engine::Audio::PlayingCount(), 1);
  Zuvo::AudioEventRandom none;  // no clips: no draw, no sound
  none.Play(node->AddComponent<engine::AudioSource>());
  engine::Audio::Update(0);
  EXPECT_EQ(engine::Audio::PlayingCount(), 1);
}

TEST_F(AudioEventsTest, RandomEventPicksEachClipAboutAsOften) {
  Zuvo::AudioEventRandom random;
  std::array<std::shared_ptr<const engine::AudioClip>, 3> clips = {Clip("1", 0.1), Clip("2", 0.1), Clip("3", 0.1)};
  for (auto& c : clips) random.clips.emplace_back(c);
  engine::AudioSource* source = node->AddComponent<engine::AudioSource>();
  engine::Random::Seed(7);
  std::array<int, 3> counts{};
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    random.Play(source);
    for (size_t k = 0; k < clips.size(); ++k)
      if (source->Clip() == clips[k]) ++counts[k];
  }
  for (int n : counts) EXPECT_NEAR(n / static_cast<double>(draws), 1.0 / 3, 0.04);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioEventsTest, AnimationSoundStartsOnceInItsStateAndStopsOnLeaving) {
  engine::Node* hero = node->CreateChild("Hero");
  hero->SetActive(false);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {{"idle", nullptr, 1, ""}, {"walk", nullptr, 1, ""}};
  auto* animator = hero->AddComponent<engine::Animator>(controller);
  auto* sound = hero->AddComponent<Zuvo::AnimationSound>();
  sound->animationStateName = "walk";
  sound->audioClip = Clip("steps", 1);
  hero->SetActive(true);
  sound->Check();
  EXPECT_FALSE(sound->Source()->IsPlaying());
  animator->Play("walk");
  sound->Check();
  ASSERT_TRUE(sound->Source()->IsPlaying());
  engine::Audio::Update(0.5f);
  sound->Check();  // still walking: the same pass goes on
  EXPECT_NEAR(sound->Source()->Time(), 0.5, 1e-3);
  engine::Audio::Update(1);
  EXPECT_TRUE(sound->Source()->IsPlaying());  // it loops
  animator->Play("idle");
  sound->Check();
  EXPECT_FALSE(sound->Source()->IsPlaying());
  EXPECT_EQ(engine::Audio::PlayingCount(), 0);
}

TEST_F(AudioEventsTest, MuteButtonFollowsTheFlagOnlyWhileEnabled) {
  Property::BoolProperty muted{true};
  auto* image = node->AddComponent<engine::ui::Image>();
  engine::Node* n = node->CreateChild("Mute");
  n->SetActive(false);
  auto* button = n->AddComponent<Zuvo::MuteButton>();
  auto on = engine::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
  auto off = engine::Sprite::Create(nullptr, {0, 0, 2, 2}, {0.5f, 0.5f}, 1);
  button->notMutedSprite = on;
  button->mutedSprite = off;
  button->imageToSwap = image;
  button->mutedFlag = &muted;
  n->SetActive(true);
  EXPECT_EQ(image->GetSprite(), off);  // drawn when enabled
  muted.SetValue(false);
  EXPECT_EQ(image->GetSprite(), on);
  n->SetActive(false);
  muted.SetValue(true);
  EXPECT_EQ(image->GetSprite(), on);  // not listening while disabled
  EXPECT_TRUE(muted.onChange.Empty());
}

}  // namespace
