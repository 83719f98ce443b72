// The sound device, run on SDL's "dummy" audio driver: a real SDL_mixer device that plays
// into nothing, so these tests run on machines without sound hardware.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_mixer_output.h"
#include "engine/audio/synth.h"
#include "engine/audio_test_files.h"
#include "engine/log.h"
#include "engine/paths.h"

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

// SDL's "disk" driver writes whatever the device is fed to a file: the bytes show that the
// game's mixer is what the device plays, at the voices' volumes.
TEST(AudioDevice, TheDevicePlaysTheMixersOutput) {
  const std::string file = ::testing::TempDir() + "nonoquest_disk_audio.raw";
  std::remove(file.c_str());
  DriverScope driver("disk");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Audio::Init(true);
  ASSERT_TRUE(WaitFor([] {
    Audio::Update(0);
    return !Audio::IsOpening();
  }));
  ASSERT_TRUE(Audio::HasDevice());
  std::vector<int16_t> samples(static_cast<size_t>(AUDIO_SAMPLE_RATE / 10) * 2);
  for (size_t i = 0; i < samples.size(); i += 2) {
    samples[i] = 1200;
    samples[i + 1] = -3400;
  }
  VoiceSettings loop;
  loop.loop = true;
  loop.volume = 0.5f;
  Audio::Play(std::make_shared<AudioClip>("level", samples), loop);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
    Audio::Update(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  Audio::Shutdown();
  unsetenv("SDL_DISKAUDIOFILE");

  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(file, bytes));
  std::vector<int16_t> heard(bytes.size() / 2);
  std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
  size_t run = 0, longest = 0;
  for (size_t i = 0; i + 1 < heard.size(); i += 2) {
    run = heard[i] == 600 && heard[i + 1] == -1700 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GE(longest, 4096u) << bytes.size() << " bytes from the device";
  std::remove(file.c_str());
}
