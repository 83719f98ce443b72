// Writing the mix to a WAV file in game time, observed in the file's bytes.
#include "engine/audio/wav_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio_test_files.h"
#include "engine/paths.h"

using namespace engine;

namespace {

std::string TempFile(const std::string& name) { return ::testing::TempDir() + "nonoquest_" + name + ".wav"; }

std::string Bytes(const std::string& file) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(file, bytes)) << file;
  return bytes;
}

// The interleaved samples after the 44-byte header.
std::vector<int16_t> Samples(const std::string& bytes) {
  std::vector<int16_t> s(bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(static_cast<unsigned char>(bytes[44 + 2 * i]) |
                                (static_cast<unsigned char>(bytes[45 + 2 * i]) << 8));
  return s;
}

// A tune-like clip rendered on the worker, slowly: frame i is (i % 1000, -(i % 1000)).
std::shared_ptr<AudioClip> SlowRamp(double seconds, double loopStart = 0) {
  return AudioClip::Deferred("ramp", seconds, loopStart, [seconds] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::vector<int16_t> s;
    const auto frames = static_cast<int>(seconds * AUDIO_SAMPLE_RATE + 0.5);
    for (int i = 0; i < frames; ++i)
      s.insert(s.end(), {static_cast<int16_t>(i % 1000), static_cast<int16_t>(-(i % 1000))});
    return s;
  });
}

class AudioRecording : public ::testing::Test {
 protected:
  void SetUp() override { Audio::Init(false); }
  void TearDown() override { Audio::Shutdown(); }
};

}  // namespace

TEST(WavRecorder, HeaderIsACanonicalPcmHeader) {
  for (int frames : {0, 1, 529200})
    EXPECT_EQ(WavRecorder::Header(frames), test::Wav(44100, 2, 16, frames).substr(0, 44));
}

TEST(WavRecorder, WritesExactlyTheFramesGameTimeReachedWithoutDrift) {
  struct Case {
    float dt;
    int steps;
    int64_t frames;
  } cases[] = {{1.0f / 60, 720, 529200}, {1.0f / 7, 7, 44100}, {0.001f, 1000, 44100}, {1.0f / 30, 1, 1470}};
  for (const Case& c : cases) {
    const std::string file = TempFile("length");
    WavRecorder r;
    std::string error;
    ASSERT_TRUE(r.Open(file, error)) << error;
    for (int i = 0; i < c.steps; ++i) r.Advance(c.dt);
    r.Advance(0);
    r.Advance(-1);
    ASSERT_TRUE(r.Finish());
    const std::string bytes = Bytes(file);
    EXPECT_EQ(bytes.size(), 44 + static_cast<size_t>(c.frames) * 4) << c.steps << " x " << c.dt;
    EXPECT_EQ(bytes.substr(0, 44), WavRecorder::Header(c.frames));
    AudioClip read;  // and SDL reads it back as that many frames
    ASSERT_TRUE(AudioClip::FromWav(bytes, "read", read, error)) << error;
    EXPECT_EQ(read.Frames(), c.frames);
    std::remove(file.c_str());
  }
}

TEST(WavRecorder, AFileThatCannotBeWrittenIsRefused) {
  WavRecorder r;
  std::string error;
  EXPECT_FALSE(r.Open(::testing::TempDir() + "no-such-folder/run.wav", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(r.IsOpen());
  EXPECT_FALSE(Audio::RecordTo(::testing::TempDir() + "no-such-folder/run.wav", error));
  EXPECT_FALSE(Audio::IsRecording());
}

TEST_F(AudioRecording, TheFileHoldsTheVoicesInGameTime) {
  const std::string file = TempFile("voices");
  std::string error;
  ASSERT_TRUE(Audio::RecordTo(file, error)) << error;
  Audio::Update(0.5f);  // half a second of silence
  VoiceSettings half;
  half.volume = 0.5f;
  Audio::Play(std::make_shared<AudioClip>("beep", std::vector<int16_t>(4410 * 2, 8000)), half);  // 0.1 s
  Audio::Update(0.25f);
  Audio::Shutdown();  // completes the file
  const std::string bytes = Bytes(file);
  ASSERT_EQ(bytes.substr(0, 44), WavRecorder::Header(33075));
  const std::vector<int16_t> s = Samples(bytes);
  ASSERT_EQ(s.size(), 33075u * 2);
  auto count = [&](size_t from, size_t to, int16_t v) {
    return std::count(s.begin() + from * 2, s.begin() + to * 2, v);
  };
  EXPECT_EQ(count(0, 22050, 0), 22050 * 2);
  EXPECT_EQ(count(22050, 26460, 4000), 4410 * 2);
  EXPECT_EQ(count(26460, 33075, 0), 6615 * 2);
  std::remove(file.c_str());
}

TEST_F(AudioRecording, DeferredClipsAreWaitedForAndTheFileIsTheSameEveryTime) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    const std::string file = TempFile("deferred");
    std::string error;
    ASSERT_TRUE(Audio::RecordTo(file, error)) << error;
    VoiceSettings loop;
    loop.loop = true;
    const auto tune = SlowRamp(0.5, 0.125);
    Audio::Update(1.0f / 60);
    const VoiceHandle v = Audio::Play(tune, loop);          // the worker is still rendering it
    for (int i = 0; i < 54; ++i) Audio::Update(1.0f / 60);  // 0.9 s: once through, round once, and on
    const double position = Audio::Position(v);
    Audio::Shutdown();
    const std::string bytes = Bytes(file);
    const std::vector<int16_t> s = Samples(bytes);
    ASSERT_EQ(s.size(), 55u * 735 * 2);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[735 * 2 + 2 * 500], 500);  // heard from its first frame: the recorder waited
    EXPECT_EQ(s[735 * 2 + 2 * 500 + 1], -500);
    // The last frame written is the one just before where the voice's clock stands.
    const auto at = static_cast<int>(std::lround(position * AUDIO_SAMPLE_RATE)) - 1;
    EXPECT_NEAR(position, 0.125 + (54.0 / 60 - 0.5 - 0.375), 1e-4);
    EXPECT_EQ(s[s.size() - 2], at % 1000);
    if (run == 0)
      first = bytes;
    else
      EXPECT_TRUE(bytes == first) << "the second run wrote other bytes";
    std::remove(file.c_str());
  }
}
