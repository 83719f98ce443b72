// The sound device, run on SDL's "dummy" audio driver: a real SDL_mixer device that plays
// into nothing, so these tests run on machines without sound hardware.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_mixer_output.h"
#include "engine/audio/synth.h"
#include "engine/audio_test_files.h"
#include "engine/log.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Beep(float seconds) {
  SynthNote n;
  n.duration = seconds;
  return std::make_shared<AudioClip>(Synth::Render({{n}}, "beep"));
}

// Sets the SDL audio driver for one test.
struct DriverScope {
  explicit DriverScope(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  ~DriverScope() { unsetenv("SDL_AUDIODRIVER"); }
};

template <class F>
bool WaitFor(F done) {
  for (int i = 0; i < 3000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return done();
}

}  // namespace

TEST(AudioDevice, OpensInTheBackgroundAndPlaysVoices) {
  DriverScope driver("dummy");
  Audio::Init(true);
  ASSERT_TRUE(WaitFor([] {
    Audio::Update(0);
    return !Audio::IsOpening();
  }));
  ASSERT_TRUE(Audio::HasDevice());
  VoiceSettings loop;
  loop.loop = true;
  const VoiceHandle v = Audio::Play(Beep(0.1f), loop);
  for (int i = 0; i < 30; ++i) Audio::Update(1.0f / 60);
  EXPECT_TRUE(Audio::IsPlaying(v));
  Audio::Stop(v);
  EXPECT_FALSE(Audio::IsPlaying(v));
  Audio::Shutdown();
  EXPECT_FALSE(Audio::HasDevice());
}

TEST(AudioDevice, NoDeviceFallsBackToSilenceWithOneWarning) {
  DriverScope driver("no-such-driver");
  LogCapture log;
  Audio::Init(true);
  Audio::Update(1.0f / 60);
  EXPECT_FALSE(Audio::HasDevice());
  EXPECT_FALSE(Audio::IsOpening());
  const VoiceHandle v = Audio::Play(Beep(0.5f), {});
  int frames = 0;
  for (; Audio::IsPlaying(v) && frames < 100; ++frames) Audio::Update(1.0f / 60);
  EXPECT_EQ(frames, 30);  // the clock still runs the sound
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("no sound device"));
  Audio::Shutdown();
}

TEST(AudioDevice, ChannelsStartStopAndEndOnTheDevice) {
  DriverScope driver("dummy");
  SdlMixerOutput out;
  std::string error;
  ASSERT_TRUE(out.BeginOpen(error)) << error;
  ASSERT_TRUE(WaitFor([&] { return out.Poll(error) != SdlMixerOutput::State::Opening; }));
  ASSERT_EQ(out.Poll(error), SdlMixerOutput::State::Ready) << error;

  const auto beep = Beep(0.05f);
  ASSERT_TRUE(out.Start(3, beep, 0, 1, true));
  EXPECT_TRUE(out.IsChannelPlaying(3));
  EXPECT_FALSE(out.IsChannelPlaying(4));
  out.SetVolume(3, 0.5f);
  out.Stop(3);
  EXPECT_FALSE(out.IsChannelPlaying(3));

  ASSERT_TRUE(out.Start(5, beep, 0.01, 2, false));                 // part-way, at double speed
  EXPECT_TRUE(WaitFor([&] { return !out.IsChannelPlaying(5); }));  // a one-shot ends by itself
  EXPECT_FALSE(out.Start(6, beep, 0.06, 1, false));                // past the end
  EXPECT_FALSE(out.Start(6, nullptr, 0, 1, false));

  // An OGG stream whose data cannot be decoded: one error, then silence, no retry storm.
  const std::string ogg = test::OggPage(0, test::VorbisHeader(44100)) + test::OggPage(4410, "not vorbis data");
  auto broken = std::make_shared<AudioClip>();
  ASSERT_TRUE(AudioClip::FromOgg(ogg, "broken", *broken, error)) << error;
  LogCapture log;
  EXPECT_FALSE(out.Start(7, broken, 0, 1, false));
  EXPECT_FALSE(out.Start(7, broken, 0, 1, false));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  out.Close();
  EXPECT_FALSE(out.IsChannelPlaying(3));
}

TEST(AudioDevice, ResamplingChangesLengthByThePitch) {
  std::vector<int16_t> in;
  for (int16_t i = 0; i < 100; ++i) in.insert(in.end(), {static_cast<int16_t>(i * 10), static_cast<int16_t>(-i * 10)});
  std::vector<int16_t> out;
  SdlMixerOutput::Resample(in, 2, out);
  EXPECT_EQ(out.size(), 100u);
  EXPECT_EQ(out[2], 20);  // frame 1 is input frame 2
  SdlMixerOutput::Resample(in, 0.5f, out);
  EXPECT_EQ(out.size(), 400u);
  EXPECT_EQ(out[2], 5);  // half-way between input frames 0 and 1
  EXPECT_EQ(out[3], -5);
}
