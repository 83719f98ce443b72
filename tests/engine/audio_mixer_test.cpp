#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "engine/log.h"

using namespace engine;

namespace {
AudioMixer GameMixer() {
  AudioMixer m;
  std::string error;
  EXPECT_TRUE(AudioMixer::FromJson(Json::parse(R"({
    "groups": {"Music": 1, "Sfx": 0.8},
    "snapshots": {"Default": {"Music": 1}, "Dialog": {"Music": 0.5}, "Quiet": {"Music": 0, "Sfx": 0}}
  })"),
                                   "mixer.json", m, error))
      << error;
  return m;
}
}  // namespace

TEST(AudioMixer, SnapshotTransitionGlidesOverItsTime) {
  AudioMixer m = GameMixer();
  ASSERT_TRUE(m.TransitionToSnapshot("Dialog", 1));
  EXPECT_EQ(m.CurrentSnapshot(), "Dialog");
  EXPECT_TRUE(m.IsTransitioning());
  m.Update(0.25f);
  EXPECT_FLOAT_EQ(m.GroupVolume("Music"), 0.875f);
  EXPECT_FLOAT_EQ(m.GroupVolume("Sfx"), 0.8f);  // not in the snapshot: untouched
  m.Update(0.75f);
  EXPECT_FLOAT_EQ(m.GroupVolume("Music"), 0.5f);
  EXPECT_FALSE(m.IsTransitioning());
  m.Update(5);
  EXPECT_FLOAT_EQ(m.GroupVolume("Music"), 0.5f);

  // A new transition starts from where the volumes are, even mid-way through another.
  m.TransitionToSnapshot("Quiet", 2);
  m.Update(1);
  m.TransitionToSnapshot("Default", 1);
  m.Update(0.5f);
  EXPECT_FLOAT_EQ(m.GroupVolume("Music"), 0.625f);  // from 0.25 half-way to 1
  m.TransitionToSnapshot("Quiet", 0);               // immediate
  EXPECT_EQ(m.GroupVolume("Music"), 0);
  EXPECT_EQ(m.GroupVolume("Sfx"), 0);
}

TEST(AudioMixer, UnknownNamesWarnAndChangeNothing) {
  AudioMixer m = GameMixer();
  LogCapture log;
  EXPECT_FALSE(m.TransitionToSnapshot("Battle", 1));
  m.SetGroupVolume("Voices", 0.3f);
  m.AddSnapshot("Odd", {{"Voices", 0.3f}, {"Music", 0.2f}});
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_EQ(m.CurrentSnapshot(), "");
  EXPECT_FLOAT_EQ(m.GroupVolume("Voices"), 1);  // unknown groups do not attenuate
  EXPECT_FLOAT_EQ(m.GroupVolume(""), 1);
  m.TransitionToSnapshot("Odd", 0);
  EXPECT_FLOAT_EQ(m.GroupVolume("Music"), 0.2f);
  m.SetGroupVolume("Sfx", 3);
  EXPECT_EQ(m.GroupVolume("Sfx"), 1);
}

TEST(AudioMixer, BadRecordsNameTheirPlace) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({})", "\"groups\""},
      {R"({"groups": {"Music": 2}})", "groups.Music"},
      {R"({"groups": {"Music": 1}, "snapshots": {"Dialog": {"Voice": 0.5}}})",
       "snapshots.Dialog names no group \"Voice\""},
      {R"({"groups": {"Music": 1}, "snapshots": {"Dialog": {"Music": "half"}}})", "snapshots.Dialog.Music"},
  };
  for (const Case& c : cases) {
    AudioMixer m;
    std::string error;
    EXPECT_FALSE(AudioMixer::FromJson(Json::parse(c.json), "Audio/mixer.json", m, error)) << c.json;
    EXPECT_NE(error.find("Audio/mixer.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}
