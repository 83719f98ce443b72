#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
SynthSound Read(const char* text) {
  SynthSound s;
  std::string error;
  EXPECT_TRUE(Synth::FromJson(Json::parse(text), "sfx.json", s, error)) << error;
  return s;
}
int RisingZeroCrossings(const std::vector<float>& v, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += v[i - 1] < 0 && v[i] >= 0;
  return n;
}
}  // namespace

TEST(Synth, ToneHasItsPitchLengthAndEnvelope) {
  SynthNote note;
  note.wave = SynthWave::Sine;
  note.duration = 1;
  note.frequency = 440;
  note.volume = 0.5f;
  note.attack = 0.1f;
  note.release = 0.1f;
  const std::vector<float> v = Synth::RenderMono({{note}});
  ASSERT_EQ(v.size(), static_cast<size_t>(AUDIO_SAMPLE_RATE));
  EXPECT_NEAR(RisingZeroCrossings(v, 0, v.size()), 440, 1);
  auto peak = [&](double from, double to) {
    float p = 0;
    for (size_t i = static_cast<size_t>(from * AUDIO_SAMPLE_RATE); i < static_cast<size_t>(to * AUDIO_SAMPLE_RATE); ++i)
      p = std::max(p, std::fabs(v[i]));
    return p;
  };
  EXPECT_LT(peak(0, 0.01), 0.06f);  // attack: starts from silence
  EXPECT_NEAR(peak(0.4, 0.6), 0.5f, 0.01f);
  EXPECT_LT(peak(0.99, 1.0), 0.06f);  // release: fades to silence, no click
  const AudioClip clip = Synth::Render({{note}}, "beep");
  EXPECT_DOUBLE_EQ(clip.Length(), 1.0);
  EXPECT_EQ(clip.DecodedSamples()->size(), static_cast<size_t>(2 * AUDIO_SAMPLE_RATE));
}

TEST(Synth, GlideNoiseAndMixing) {
  // An octave glide: the second half runs at a higher pitch than the first.
  SynthNote glide;
  glide.wave = SynthWave::Square;
  glide.duration = 1;
  glide.frequency = 200;
  glide.frequencyEnd = 400;
  const std::vector<float> g = Synth::RenderMono({{glide}});
  EXPECT_GT(RisingZeroCrossings(g, g.size() / 2, g.size()), RisingZeroCrossings(g, 0, g.size() / 2) + 40);

  SynthNote noise;
  noise.wave = SynthWave::Noise;
  noise.duration = 0.1f;
  noise.frequency = 8000;
  const std::vector<float> a = Synth::RenderMono({{noise}});
  EXPECT_EQ(a, Synth::RenderMono({{noise}}));  // deterministic
  noise.seed = 99;
  EXPECT_NE(a, Synth::RenderMono({{noise}}));

  // Loud notes together are clamped, never wrapped.
  SynthNote loud;
  loud.wave = SynthWave::Square;
  loud.duration = 0.1f;
  loud.volume = 4;
  for (float s : Synth::RenderMono({{loud, loud}})) EXPECT_LE(std::fabs(s), 1.0f);
}

TEST(Synth, NoteNamesAndTempo) {
  struct Case {
    const char* note;
    float hz;
  } cases[] = {{"A4", 440}, {"A5", 880}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Eb3", 155.56f}, {"B0", 30.87f}};
  for (const Case& c : cases) {
    float hz = 0;
    ASSERT_TRUE(Synth::NoteFrequency(c.note, hz)) << c.note;
    EXPECT_NEAR(hz, c.hz, 0.01f) << c.note;
  }
  for (const char* bad : {"", "H4", "A", "A#", "A9", "a4", "A44"}) {
    float hz = 0;
    EXPECT_FALSE(Synth::NoteFrequency(bad, hz)) << bad;
  }
  // At 120 beats a minute a beat is half a second.
  const SynthSound tune = Read(R"({"bpm": 120, "length": 8, "notes": [
      {"wave": "triangle", "freq": "E5", "start": 0, "duration": 1},
      {"wave": "triangle", "freq": 659.25, "start": 2, "duration": 1.5}]})");
  ASSERT_EQ(tune.notes.size(), 2u);
  EXPECT_FLOAT_EQ(tune.notes[1].start, 1);
  EXPECT_FLOAT_EQ(tune.notes[1].duration, 0.75f);
  EXPECT_NEAR(tune.notes[0].frequency, 659.25f, 0.01f);
  EXPECT_FLOAT_EQ(tune.length, 4);
  EXPECT_EQ(Synth::RenderMono(tune).size(), static_cast<size_t>(4 * AUDIO_SAMPLE_RATE));
}

TEST(Synth, BadDescriptionsNameTheirPlace) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({})", "\"notes\""},
      {R"({"notes": [{"freq": 440}]})", "notes[0]: \"duration\""},
      {R"({"notes": [{"duration": 1, "wave": "organ"}]})", "notes[0]: \"wave\""},
      {R"({"notes": [{"duration": 1, "freq": "X9"}]})", "notes[0]: \"freq\""},
      {R"({"notes": [{"duration": 1}, {"duration": -1}]})", "notes[1]: \"duration\""},
      {R"({"notes": [{"duration": 1e9}]})", "\"duration\""},
      {R"({"bpm": 0, "notes": [{"duration": 1}]})", "\"bpm\""},
  };
  for (const Case& c : cases) {
    SynthSound s;
    std::string error;
    EXPECT_FALSE(Synth::FromJson(Json::parse(c.json), "Audio/beep.json", s, error)) << c.json;
    EXPECT_NE(error.find("Audio/beep.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}
