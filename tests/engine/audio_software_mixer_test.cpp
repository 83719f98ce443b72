// The game's mixer, observed in the samples it writes.
#include "engine/audio/software_mixer.h"

#include <gtest/gtest.h>

#include <future>

using namespace engine;

namespace {

// A clip whose frame i is (left(i), right(i)).
template <class F>
std::shared_ptr<AudioClip> Clip(int frames, F value) {
  std::vector<int16_t> s;
  for (int i = 0; i < frames; ++i) {
    const auto [l, r] = value(i);
    s.push_back(static_cast<int16_t>(l));
    s.push_back(static_cast<int16_t>(r));
  }
  return std::make_shared<AudioClip>("clip", std::move(s));
}

std::shared_ptr<AudioClip> Level(int frames, int left, int right) {
  return Clip(frames, [=](int) { return std::pair{left, right}; });
}

std::vector<int16_t> Mix(SoftwareMixer& m, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
  m.Mix(out.data(), frames);
  return out;
}

double Frame(int frames) { return static_cast<double>(frames) / AUDIO_SAMPLE_RATE; }

}  // namespace

TEST(SoftwareMixer, SumsChannelsAtTheirVolumesAndClamps) {
  struct Case {
    int a, b;  // the left channels; the right ones are their negatives
    float volumeA, volumeB;
    int left, right;
  } cases[] = {
      {1000, 2000, 1, 1, 3000, -3000},         {20000, 15000, 1, 1, 32767, -32768},
      {-20000, -15000, 1, 1, -32768, 32767},   {20000, 15000, 0.5f, 1, 25000, -25000},
      {1000, -3000, 0.25f, 0.5f, -1250, 1250}, {30000, 30000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SoftwareMixer m;
    m.SetVolume(0, c.volumeA);  // set before the start, as the voices do, and kept by it
    m.SetVolume(31, c.volumeB);
    ASSERT_TRUE(m.Start(0, Level(100, c.a, -c.a), 0, 1, false));
    ASSERT_TRUE(m.Start(31, Level(100, c.b, -c.b), 0, 1, false));
    const std::vector<int16_t> out = Mix(m, 10);
    EXPECT_EQ(out[0], c.left) << c.a << " + " << c.b;
    EXPECT_EQ(out[19], c.right) << c.a << " + " << c.b;
  }
}

TEST(SoftwareMixer, AVolumeChangeWhilePlayingGlidesInsteadOfClicking) {
  SoftwareMixer m;
  ASSERT_TRUE(m.Start(4, Level(1000, 10240, 0), 0, 1, false));
  Mix(m, 10);
  m.SetVolume(4, 0);
  const std::vector<int16_t> out = Mix(m, 300);
  EXPECT_EQ(out[0], 10200);  // one step of 1/256 down
  for (int i = 1; i < 256; ++i) EXPECT_LT(out[2 * i], out[2 * i - 2]) << i;
  EXPECT_EQ(out[2 * 255], 0);
  EXPECT_EQ(out[2 * 299], 0);
  EXPECT_TRUE(m.IsChannelPlaying(4));  // silent, not stopped
}

TEST(SoftwareMixer, SilenceWhenNothingPlaysAndOneShotsEndOnTheirLastFrame) {
  SoftwareMixer m;
  EXPECT_EQ(Mix(m, 4), std::vector<int16_t>(8, 0));
  ASSERT_TRUE(m.Start(2, Level(10, 7, 8), Frame(6), 1, false));  // from part-way
  const std::vector<int16_t> out = Mix(m, 6);
  EXPECT_EQ(out, (std::vector<int16_t>{7, 8, 7, 8, 7, 8, 7, 8, 0, 0, 0, 0}));
  EXPECT_FALSE(m.IsChannelPlaying(2));
  EXPECT_FALSE(m.Start(2, Level(10, 7, 8), Frame(10), 1, false));  // past the end
  EXPECT_FALSE(m.Start(2, nullptr, 0, 1, false));
  EXPECT_FALSE(m.Start(MAX_VOICES, Level(10, 7, 8), 0, 1, false));
  ASSERT_TRUE(m.Start(2, Level(10, 7, 8), 0, 1, true));
  m.Stop(2);
  EXPECT_FALSE(m.IsChannelPlaying(2));
  EXPECT_EQ(Mix(m, 2), std::vector<int16_t>(4, 0));
}

TEST(SoftwareMixer, PitchReadsBetweenFramesAndChangesTheLength) {
  const auto ramp = Clip(100, [](int i) { return std::pair{i * 10, -i * 10}; });
  struct Case {
    float pitch;
    std::vector<int16_t> first;  // the first three frames
    int frames;                  // until the channel ends
  } cases[] = {
      {1, {0, 0, 10, -10, 20, -20}, 100},
      {2, {0, 0, 20, -20, 40, -40}, 50},
      {0.5f, {0, 0, 5, -5, 10, -10}, 200},
      {1.5f, {0, 0, 15, -15, 30, -30}, 67},
  };
  for (const Case& c : cases) {
    SoftwareMixer m;
    ASSERT_TRUE(m.Start(0, ramp, 0, c.pitch, false));
    std::vector<int16_t> out = Mix(m, 3);
    EXPECT_EQ(out, c.first) << "pitch " << c.pitch;
    int frames = 3;
    for (; m.IsChannelPlaying(0) && frames < 1000; ++frames) Mix(m, 1);
    EXPECT_EQ(frames, c.frames) << "pitch " << c.pitch;
  }
}

TEST(SoftwareMixer, LoopsPlayThroughThenComeRoundFromTheLoopStart) {
  auto clip = Clip(6, [](int i) { return std::pair{i + 1, -(i + 1)}; });
  struct Case {
    int loopStart;
    double offset;
    std::vector<int16_t> left;
  } cases[] = {
      {0, 0, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2}},
      {4, 0, {1, 2, 3, 4, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6}},
      {2, 0, {1, 2, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6}},
      {2, Frame(5), {6, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 3}},  // joined part-way
      {2, Frame(8), {5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6}},  // joined past the end: already round
  };
  for (const Case& c : cases) {
    clip->SetLoopStart(Frame(c.loopStart));
    SoftwareMixer m;
    ASSERT_TRUE(m.Start(5, clip, c.offset, 1, true));
    const std::vector<int16_t> out = Mix(m, 14);
    std::vector<int16_t> left;
    for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    EXPECT_EQ(left, c.left) << "loop start " << c.loopStart << ", offset " << c.offset;
    EXPECT_TRUE(m.IsChannelPlaying(5));
  }
  clip->SetLoopStart(1);  // past the end: the whole clip loops
  EXPECT_EQ(clip->LoopStartFrame(), 0);
}

TEST(SoftwareMixer, LoopAtHalfPitchBlendsTheLastFrameIntoTheLoopStart) {
  auto clip = Clip(4, [](int i) { return std::pair{(i + 1) * 100, 0}; });
  clip->SetLoopStart(Frame(2));
  SoftwareMixer m;
  ASSERT_TRUE(m.Start(0, clip, Frame(3), 0.5f, true));
  const std::vector<int16_t> out = Mix(m, 4);
  // Frame 3 (400), half-way to the loop start's 300, then 300, half-way to 400.
  EXPECT_EQ((std::vector<int16_t>{out[0], out[2], out[4], out[6]}), (std::vector<int16_t>{400, 350, 300, 350}));
}

TEST(SoftwareMixer, DeferredClipIsSilentUntilRenderedThenJoinsWhereItHasGot) {
  std::promise<void> go;
  std::shared_future<void> released = go.get_future().share();
  const int frames = 1000;
  const auto clip = AudioClip::Deferred("tune", Frame(frames), 0, [released] {
    released.wait();
    std::vector<int16_t> s;
    for (int i = 0; i < 1000; ++i) s.insert(s.end(), {static_cast<int16_t>(i), static_cast<int16_t>(-i)});
    return s;
  });
  EXPECT_EQ(clip->Length(), Frame(frames));
  EXPECT_EQ(clip->ReadySamples(), nullptr);
  SoftwareMixer m;
  ASSERT_TRUE(m.Start(0, clip, 0, 1, false));
  EXPECT_EQ(Mix(m, 300), std::vector<int16_t>(600, 0));  // still rendering: silence on the clock
  go.set_value();
  clip->WaitForSamples();
  const std::vector<int16_t> out = Mix(m, 3);
  EXPECT_EQ(out, (std::vector<int16_t>{300, -300, 301, -301, 302, -302}));
  Mix(m, frames - 303);
  EXPECT_FALSE(m.IsChannelPlaying(0));  // ends at its length, samples or not
}

TEST(SoftwareMixer, DeferredRenderIsCutOrPaddedToTheLengthToldAtTheStart) {
  const auto tooLong = AudioClip::Deferred("long", Frame(3), 0, [] { return std::vector<int16_t>(20, 9); });
  const auto tooShort = AudioClip::Deferred("short", Frame(3), 0, [] { return std::vector<int16_t>{5, 5}; });
  EXPECT_EQ(tooLong->WaitForSamples(), std::vector<int16_t>(6, 9));
  EXPECT_EQ(tooShort->WaitForSamples(), (std::vector<int16_t>{5, 5, 0, 0, 0, 0}));
}
