#include "engine/audio/audio_clip.h"
#include "base/static_state.h"

#include "engine/audio_test_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/audio/audio_assets.h"
#include "engine/audio/tune_reader.h"
#include "engine/audio/tune_renderer.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resources.h"

using namespace engine;
using namespace engine::test;
namespace fs = std::filesystem;

TEST(AudioClip, WavIsConvertedToTheMixingFormatWithItsTrueLength) {
  struct Case {
    int rate, channels, bits, frames;
  } cases[] = {{44100, 2, 16, 44100}, {22050, 1, 8, 11025}, {48000, 1, 16, 24000}};
  for (const Case& c : cases) {
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(AudioClip::FromWav(Wav(c.rate, c.channels, c.bits, c.frames), "w", clip, error)) << error;
    EXPECT_NEAR(clip.Length(), static_cast<double>(c.frames) / c.rate, 0.002) << c.rate;
    ASSERT_NE(clip.DecodedSamples(), nullptr);
    EXPECT_EQ(clip.DecodedSamples()->size() % 2, 0u);
  }
  AudioClip clip;
  std::string error;
  EXPECT_FALSE(AudioClip::FromWav("RIFF....WAVEjunk", "w", clip, error));
  EXPECT_FALSE(error.empty());
}

TEST(AudioClip, OggLengthComesFromTheLastPageWithoutDecoding) {
  double seconds = 0;
  std::string error;
  const std::string vorbis = OggPage(0, VorbisHeader(44100)) + OggPage(50000, "x") + OggPage(88200, "y");
  ASSERT_TRUE(ProbeOggLength(vorbis, seconds, error)) << error;
  EXPECT_DOUBLE_EQ(seconds, 2.0);
  // A final page without a position (-1) does not count.
  ASSERT_TRUE(ProbeOggLength(vorbis + OggPage(~uint64_t{0}, "z"), seconds, error));
  EXPECT_DOUBLE_EQ(seconds, 2.0);
  // Opus counts at 48 kHz after its pre-skip.
  ASSERT_TRUE(ProbeOggLength(OggPage(0, OpusHeader(312)) + OggPage(48312, "x"), seconds, error)) << error;
  EXPECT_DOUBLE_EQ(seconds, 1.0);

  AudioClip clip;
  ASSERT_TRUE(AudioClip::FromOgg(vorbis, "music", clip, error));
  EXPECT_DOUBLE_EQ(clip.Length(), 2.0);
  EXPECT_TRUE(clip.IsEncoded());
  EXPECT_EQ(clip.DecodedSamples(), nullptr);  // no device open: nothing to decode into

  for (const std::string& bad : {std::string("OggS"), std::string(100, 'x'), OggPage(0, std::string(30, 'q')),
                                 OggPage(0, VorbisHeader(0)) + OggPage(10, "x")}) {
    error.clear();
    EXPECT_FALSE(ProbeOggLength(bad, seconds, error));
    EXPECT_FALSE(error.empty());
  }
}

class AudioAssetsTest : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("nonoquest-audio-" + std::to_string(::getpid()));
  void SetUp() override {
    Write("Audio/click.wav", Wav(22050, 1, 16, 2205));
    Write("Audio/beep.json", R"({"notes": [{"wave": "square", "freq": "A5", "duration": 0.25}]})");
    Write("Audio/bad_synth.json", R"({"notes": [{"wave": "kazoo", "duration": 1}]})");
    Write("Audio/broken.wav", "RIFFnope");
    Write("Audio/theme.ogg", OggPage(0, VorbisHeader(44100)) + OggPage(441000, "x"));
    Write("Audio/tune.json", R"({"bpm": 120, "loopStart": 1, "length": 4,
      "instruments": {"lead": {"wave": "square"}},
      "voices": [{"instrument": "lead", "notes": "C4:1 E4:1 G4:2"}]})");
    Paths::SetContentRoot(root.string());
  }
  void TearDown() override {
    base::StaticState::ResetAll();
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFileAtomic((root / rel).string(), bytes));
  }
};

TEST_F(AudioAssetsTest, LoadsEachKindByPathAndCaches) {
  auto click = AudioAssets::LoadClip("Audio/click");
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->Length(), 0.1, 1e-3);
  EXPECT_EQ(click->Name(), "click");
  EXPECT_EQ(AudioAssets::LoadClip("Audio/click"), click);
  auto beep = AudioAssets::LoadClip("Audio/beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_DOUBLE_EQ(beep->Length(), 0.25);
  auto theme = AudioAssets::LoadClip("Audio/theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_DOUBLE_EQ(theme->Length(), 10.0);
}

TEST_F(AudioAssetsTest, TunesAreRenderedInTheBackgroundWithTheirLoop) {
  auto tune = AudioAssets::LoadClip("Audio/tune");
  ASSERT_NE(tune, nullptr);
  EXPECT_TRUE(tune->IsDeferred());
  EXPECT_DOUBLE_EQ(tune->Length(), 2.0);  // four beats at 120 per minute
  EXPECT_DOUBLE_EQ(tune->LoopStart(), 0.5);
  const std::vector<int16_t>& samples = tune->WaitForSamples();
  ASSERT_EQ(samples.size(), 2u * 88200);
  Tune read;
  std::string error;
  ASSERT_TRUE(TuneReader::FromJson(*Resources::LoadJson("Audio/tune"), "tune", read, error)) << error;
  EXPECT_TRUE(samples == TuneRenderer::Render(read));  // the same samples as rendering it here
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 1000);
}

TEST_F(AudioAssetsTest, MissingOrBadFilesGiveOneErrorEach) {
  for (const char* path : {"Audio/absent", "Audio/bad_synth", "Audio/broken", "../outside"}) {
    LogCapture log;
    EXPECT_EQ(AudioAssets::LoadClip(path), nullptr) << path;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
  }
}
