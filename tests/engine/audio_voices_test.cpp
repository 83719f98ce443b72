#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/synth.h"
#include "engine/log.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Tone(double seconds, const std::string& name = "tone") {
  return std::make_shared<AudioClip>(
      AudioClip::FromMono(name, std::vector<float>(static_cast<size_t>(seconds * AUDIO_SAMPLE_RATE), 0.25f)));
}

// Counts frames of 1/60 s until the voice stops (at most `limit`).
int FramesPlaying(VoiceHandle v, int limit = 10000) {
  int frames = 0;
  while (Audio::IsPlaying(v) && frames < limit) {
    Audio::Update(1.0f / 60);
    ++frames;
  }
  return frames;
}

// Records what the voices ask of a device.
struct RecordingOutput : IAudioOutput {
  struct Call {
    std::string what;
    int channel;
    double offset = 0;
    float pitch = 1;
    bool loop = false;
  };
  std::vector<Call> calls;
  std::array<float, MAX_VOICES> volume{};
  std::array<bool, MAX_VOICES> playing{};
  bool Start(int ch, std::shared_ptr<const AudioClip>, double offset, float pitch, bool loop) override {
    calls.push_back({"start", ch, offset, pitch, loop});
    playing[static_cast<size_t>(ch)] = true;
    return true;
  }
  void Stop(int ch) override {
    calls.push_back({"stop", ch});
    playing[static_cast<size_t>(ch)] = false;
  }
  void SetVolume(int ch, float v) override { volume[static_cast<size_t>(ch)] = v; }
  bool IsChannelPlaying(int ch) const override { return playing[static_cast<size_t>(ch)]; }
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { Audio::Init(false); }
  void TearDown() override { Audio::Shutdown(); }
};

}  // namespace

TEST_F(AudioTest, SilentVoicePlaysForExactlyItsLengthOverPitch) {
  struct Case {
    double seconds;
    float pitch;
    int frames;
  } cases[] = {{0.5, 1, 30}, {0.5, 2, 15}, {0.5, 0.5f, 60}, {1.0 / 60, 1, 1}, {0.51, 1, 31}};
  for (const Case& c : cases) {
    VoiceSettings s;
    s.pitch = c.pitch;
    const VoiceHandle v = Audio::Play(Tone(c.seconds), s);
    EXPECT_TRUE(Audio::IsPlaying(v));
    EXPECT_EQ(FramesPlaying(v), c.frames) << c.seconds << " s at pitch " << c.pitch;
  }
}

TEST_F(AudioTest, LoopsPlayUntilStoppedAndEmptyClipsNeverPlay) {
  VoiceSettings loop;
  loop.loop = true;
  const VoiceHandle v = Audio::Play(Tone(0.2), loop);
  for (int i = 0; i < 600; ++i) Audio::Update(1.0f / 60);
  EXPECT_TRUE(Audio::IsPlaying(v));
  EXPECT_LT(Audio::Position(v), 0.2);
  Audio::Stop(v);
  EXPECT_FALSE(Audio::IsPlaying(v));
  EXPECT_FALSE(Audio::IsPlaying(Audio::Play(nullptr, loop)));
  EXPECT_FALSE(Audio::IsPlaying(Audio::Play(Tone(0), loop)));
  EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, ThirtyThirdVoiceStealsTheOldest) {
  RecordingOutput out;
  Audio::SetOutputForTesting(&out);
  const auto clip = Tone(5);
  std::vector<VoiceHandle> voices;
  for (int i = 0; i < MAX_VOICES; ++i) {
    voices.push_back(Audio::Play(clip, {}));
    Audio::Update(0.01f);
  }
  EXPECT_EQ(Audio::PlayingCount(), MAX_VOICES);
  out.calls.clear();
  const VoiceHandle extra = Audio::Play(clip, {});
  EXPECT_TRUE(Audio::IsPlaying(extra));
  EXPECT_FALSE(Audio::IsPlaying(voices[0]));
  EXPECT_EQ(extra.slot, voices[0].slot);
  ASSERT_EQ(out.calls.size(), 2u);  // the old sound stops, then the new one starts on its channel
  EXPECT_EQ(out.calls[0].what, "stop");
  EXPECT_EQ(out.calls[1].what, "start");
  EXPECT_EQ(out.calls[1].channel, voices[0].slot);
  for (size_t i = 1; i < voices.size(); ++i) EXPECT_TRUE(Audio::IsPlaying(voices[i])) << i;
  EXPECT_EQ(Audio::PlayingCount(), MAX_VOICES);
  Audio::Stop(voices[0]);  // a stale handle touches nobody
  EXPECT_TRUE(Audio::IsPlaying(extra));
  Audio::SetOutputForTesting(nullptr);
}

TEST_F(AudioTest, OutputGetsVolumesOfSourceGroupAndMaster) {
  RecordingOutput out;
  Audio::SetOutputForTesting(&out);
  Audio::Mixer().AddGroup("Music", 0.5f);
  Audio::SetMasterVolume(0.8f);
  VoiceSettings s;
  s.volume = 0.5f;
  s.group = "Music";
  const VoiceHandle v = Audio::Play(Tone(2), s);
  ASSERT_EQ(out.calls.size(), 1u);  // heard at once, not at the next update
  const int ch = v.slot;
  EXPECT_EQ(out.calls[0].channel, ch);
  EXPECT_FLOAT_EQ(out.volume[static_cast<size_t>(ch)], 0.2f);
  s.mute = true;
  Audio::Configure(v, s);
  EXPECT_EQ(out.volume[static_cast<size_t>(ch)], 0);
  EXPECT_TRUE(Audio::IsPlaying(v));  // muted sounds go on
  Audio::SetMasterVolume(7);         // clamped
  s.mute = false;
  Audio::Configure(v, s);
  EXPECT_FLOAT_EQ(out.volume[static_cast<size_t>(ch)], 0.25f);
  Audio::Stop(v);
  EXPECT_EQ(out.calls.back().what, "stop");
  LogCapture log;
  s.group = "Voices";
  Audio::Play(Tone(1), s);
  Audio::Play(Tone(1), s);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // an unknown group is reported once
  Audio::SetOutputForTesting(nullptr);
}

TEST_F(AudioTest, LateDeviceJoinsVoicesWhereTheyAre) {
  VoiceSettings loop;
  loop.loop = true;
  const VoiceHandle music = Audio::Play(Tone(1), loop);
  const VoiceHandle jingle = Audio::Play(Tone(0.5), {});
  for (int i = 0; i < 15; ++i) Audio::Update(1.0f / 60);
  RecordingOutput out;
  Audio::SetOutputForTesting(&out);  // the device finished opening
  Audio::Update(1.0f / 60);
  ASSERT_EQ(out.calls.size(), 2u);
  for (const auto& c : out.calls) {
    EXPECT_EQ(c.what, "start");
    EXPECT_NEAR(c.offset, 16.0 / 60, 1e-4);
    EXPECT_EQ(c.loop, c.channel == music.slot);  // a loop loops from part-way too
  }
  EXPECT_TRUE(Audio::IsPlaying(jingle));
  Audio::SetOutputForTesting(nullptr);
}

TEST_F(AudioTest, LoopTurnedOnLateGoesOnLoopingFromWhereTheVoiceIs) {
  RecordingOutput out;
  Audio::SetOutputForTesting(&out);
  VoiceSettings s;
  const VoiceHandle v = Audio::Play(Tone(1), s);
  s.loop = true;
  Audio::Configure(v, s);
  for (int i = 0; i < 66; ++i) Audio::Update(1.0f / 60);
  ASSERT_EQ(out.calls.size(), 1u);                   // the one-shot channel still plays
  out.playing[static_cast<size_t>(v.slot)] = false;  // ... and reaches the clip's end
  Audio::Update(1.0f / 60);
  ASSERT_EQ(out.calls.size(), 2u);
  EXPECT_TRUE(out.calls[1].loop);
  EXPECT_NEAR(out.calls[1].offset, 67.0 / 60 - 1, 1e-4);
  Audio::SetOutputForTesting(nullptr);
}

TEST_F(AudioTest, LoopingVoiceComesRoundFromTheClipsLoopStart) {
  auto clip = std::make_shared<AudioClip>(*Tone(1));
  clip->SetLoopStart(0.25);
  VoiceSettings loop;
  loop.loop = true;
  const VoiceHandle v = Audio::Play(clip, loop);
  struct Step {
    int frames;       // of 1/60 s, from the start
    double position;  // in the clip
  } steps[] = {{30, 0.5}, {60, 0.25}, {90, 0.75}, {108, 0.3}, {160, 0.25 + 1.0 / 6}};
  int done = 0;
  for (const Step& step : steps) {
    for (; done < step.frames; ++done) Audio::Update(1.0f / 60);
    EXPECT_NEAR(Audio::Position(v), step.position, 1e-4) << step.frames << " frames";
  }
  EXPECT_TRUE(Audio::IsPlaying(v));
}

TEST_F(AudioTest, PitchChangeRestartsTheChannelAtTheSamePlace) {
  RecordingOutput out;
  Audio::SetOutputForTesting(&out);
  VoiceSettings s;
  const VoiceHandle v = Audio::Play(Tone(2), s);
  for (int i = 0; i < 30; ++i) Audio::Update(1.0f / 60);
  s.pitch = 2;
  Audio::Configure(v, s);
  ASSERT_EQ(out.calls.size(), 2u);
  EXPECT_NEAR(out.calls[1].offset, 0.5, 1e-4);
  EXPECT_EQ(out.calls[1].pitch, 2);
  EXPECT_EQ(FramesPlaying(v), 45);  // the remaining 1.5 s at double speed
  Audio::SetOutputForTesting(nullptr);
}
