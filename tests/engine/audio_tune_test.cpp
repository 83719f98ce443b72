// Tunes: the note-string grammar and its errors, the renderer (length, pan, the loop's wrap,
// drums, determinism), the instrument effects as heard in the samples, and the profile.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/drum_kit.h"
#include "engine/audio/note_string.h"
#include "engine/audio/synth.h"
#include "engine/audio/tune_profile.h"
#include "engine/audio/tune_reader.h"
#include "engine/audio/tune_renderer.h"

using namespace engine;

namespace {

constexpr const char* SOURCE = "Audio/Music/t.json";

Tune ReadTune(const std::string& text) {
  Tune tune;
  std::string error;
  EXPECT_TRUE(TuneReader::FromJson(Json::parse(text), SOURCE, tune, error)) << error;
  return tune;
}

// A tune at 60 bpm (a beat is a second) of one voice of `instrument` playing `notes`.
std::string OneVoice(const std::string& instrument, const std::string& notes, const std::string& extra = "") {
  return fmt::format(R"({{"bpm": 60, {} "instruments": {{"i": {}}}, "voices": [{{"instrument": "i", "volume": 1,
                         "pan": -1, "notes": "{}"}}]}})",
                     extra, instrument, notes);
}

// The left channel, as floats.
std::vector<float> Left(const Tune& tune) {
  const std::vector<int16_t> stereo = TuneRenderer::Render(tune);
  std::vector<float> left(stereo.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i] / 32767.0f;
  return left;
}

size_t At(double seconds) { return static_cast<size_t>(seconds * AUDIO_SAMPLE_RATE); }

// The pitch heard between two times, from rising zero crossings.
double Hz(const std::vector<float>& v, double from, double to) {
  int n = 0;
  for (size_t i = At(from) + 1; i < At(to); ++i) n += v[i - 1] < 0 && v[i] >= 0;
  return n / (to - from);
}

float Peak(const std::vector<float>& v, double from, double to) {
  float p = 0;
  for (size_t i = At(from); i < std::min(At(to), v.size()); ++i) p = std::max(p, std::fabs(v[i]));
  return p;
}

// The share of a sound's energy in its sample-to-sample changes: high for bright sounds.
double Brightness(const std::vector<float>& v) {
  double diff = 0, all = 0;
  for (size_t i = 1; i < v.size(); ++i) {
    diff += (v[i] - v[i - 1]) * (v[i] - v[i - 1]);
    all += v[i] * v[i];
  }
  return diff / all;
}

// Notes as "beat/beats/key,key@level", joined by spaces.
std::string Written(const std::vector<TuneNote>& notes, bool drums = false) {
  std::string out;
  for (const TuneNote& n : notes) {
    std::string keys;
    for (int k : n.keys)
      keys += (keys.empty() ? "" : ",") + (drums ? std::string(1, static_cast<char>(k)) : std::to_string(k));
    out += fmt::format("{}{:g}/{:g}/{}", out.empty() ? "" : " ", std::round(n.beat * 1000) / 1000,
                       std::round(n.beats * 1000) / 1000, keys);
    if (n.level != 1) out += fmt::format("@{:g}", n.level);
  }
  return out;
}

}  // namespace

TEST(TuneNotes, TheGrammar) {
  struct Case {
    const char* text;
    int beatsPerBar;
    const char* notes;
  } cases[] = {
      {"C4 D4:0.5 E4", 4, "0/1/60 1/0.5/62 1.5/0.5/64"},
      {"A4:1/3 B4 C5:3/2", 4, "0/0.333/69 0.333/0.333/71 0.667/1.5/72"},
      {"Bb3 F#5 Cb4 B#3 A0 C8", 4, "0/1/58 1/1/78 2/1/59 3/1/60 4/1/21 5/1/108"},
      {"r:2 G4:1 -:1 A4", 4, "2/2/67 4/1/69"},
      {"C4+E4+G4:2@0.5 D4@1.5", 4, "0/2/60,64,67@0.5 2/2/62@1.5"},
      {"C4+E4:1 -:0.5 - r -", 4, "0/2/60,64"},
      {"(C4:1 (E4:0.5 G4)x2)x2", 4,
       "0/1/60 1/0.5/64 1.5/0.5/67 2/0.5/64 2.5/0.5/67 3/1/60 4/0.5/64 4.5/0.5/67 5/0.5/64 5.5/0.5/67"},
      {"((C4)x2 D4)x2", 4, "0/1/60 1/1/60 2/1/62 3/1/60 4/1/60 5/1/62"},
      // Bars: what comes before the first bar line is a pickup; a repeat that comes back at the
      // end of a full bar starts a new one; a group may end on a bar line.
      {"G4:2 | C5:1 E5 G5 | (A5:2 G5:1 | F5+A5:3)x2 | C5:3 |", 3,
       "0/2/67 2/1/72 3/1/76 4/1/79 5/2/81 7/1/79 8/3/77,81 11/2/81 13/1/79 14/3/77,81 17/3/72"},
      {"| (C4 E4 G4)x2 | (C4:1.5)x2 | ( C4:1 D4 E4 |)x2 | C4:3", 3,
       "0/1/60 1/1/64 2/1/67 3/1/60 4/1/64 5/1/67 6/1.5/60 7.5/1.5/60 9/1/60 10/1/62 11/1/64 12/1/60 13/1/62 "
       "14/1/64 15/3/60"},
  };
  for (const Case& c : cases) {
    std::vector<TuneNote> notes;
    double beats = 0;
    std::string error;
    NoteStringRules rules;
    rules.beatsPerBar = c.beatsPerBar;
    ASSERT_TRUE(ReadNoteString(c.text, rules, "v", notes, beats, error)) << c.text << ": " << error;
    EXPECT_EQ(Written(notes), c.notes) << c.text;
    if (!notes.empty()) EXPECT_GE(beats, notes.back().beat + notes.back().beats) << c.text;
  }
  // Drum letters, transposed pitches.
  std::vector<TuneNote> notes;
  double beats = 0;
  std::string error;
  ASSERT_TRUE(ReadNoteString("k+h:0.5 s r:1 p", {true, 4, 0}, "v", notes, beats, error)) << error;
  EXPECT_EQ(Written(notes, true), "0/0.5/k,h 0.5/0.5/s 2/1/p");
  EXPECT_DOUBLE_EQ(beats, 3);
  ASSERT_TRUE(ReadNoteString("C4 A4", {false, 4, -12}, "v", notes, beats, error)) << error;
  EXPECT_EQ(Written(notes), "0/1/48 1/1/57");
}

TEST(TuneNotes, ErrorsNameTheFileTheVoiceAndTheToken) {
  struct Case {
    const char* notes;
    const char* mentions;
  } cases[] = {
      {"C4 H4", "\"H4\" is not a pitch"},
      {"C9", "\"C9\" is not a pitch"},
      {"c4", "\"c4\" is not a pitch"},
      {"C4+", "\"C4+\""},
      {"C4:0", "\"C4:0\": the duration"},
      {"C4:1/0", "\"C4:1/0\": the duration"},
      {"C4:-1", "the duration"},
      {"C4:abc", "the duration"},
      {"C4:", "the duration"},
      {"C4:300", "the duration"},
      {"C4@3", "\"C4@3\": the level"},
      {"C4@", "the level"},
      {"(C4 D4", "never closed"},
      {"C4)x2", "never opened"},
      {"(C4)x1", "N from 2 to 64"},
      {"(C4)x65", "N from 2 to 64"},
      {"(C4)y2", "\"(C4)y2\""},
      {"C4(D4", "\"(\" opens a group only at the start"},
      {"- C4", "a tie \"-\" needs a note before it"},
      {"| C4 D4 | E4:3 |", "bar 1 (ending at bar line 2, after \"D4\") has 2 beats, not 3"},
      {"| C4:3 | E4:3 | F4:1 G4 A4 B4 |", "bar 3 (ending at bar line 4, after \"B4\") has 4 beats"},
      {"| (C4 D4)x2 |", "bar 1 (ending at bar line 2, after \"D4)x2\") has 4 beats"},
      {"(C4:256)x64)x64", "never opened"},
      {"((((C4)x64)x64)x64)x64", "more than"},
  };
  for (const Case& c : cases) {
    Tune tune;
    std::string error;
    const std::string text = OneVoice(R"({"wave": "sine"})", c.notes, R"("beatsPerBar": 3,)");
    EXPECT_FALSE(TuneReader::FromJson(Json::parse(text), SOURCE, tune, error)) << c.notes;
    EXPECT_NE(error.find(std::string(SOURCE) + ": voices[0] (i): "), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.notes << " -> " << error;
  }
}

TEST(TuneReader, BadTunesNameTheirPlace) {
  const std::string voice = R"("voices": [{"instrument": "lead", "notes": "C4"}])";
  const std::string lead = R"("instruments": {"lead": {"wave": "sine"}})";
  struct Case {
    std::string json;
    const char* mentions;
  } cases[] = {
      {"{" + lead + "," + voice + "}", "\"bpm\" is required"},
      {R"({"bpm": 10, )" + lead + "," + voice + "}", "\"bpm\" must be a number from 20 to 300"},
      {R"({"bpm": 90, "tempo": 3, )" + lead + "," + voice + "}", "unknown field \"tempo\""},
      {R"({"bpm": 90, )" + voice + "}", "no instrument \"lead\""},
      {R"({"bpm": 90, "instruments": {"lead": {"wave": "organ"}}, )" + voice + "}",
       "instruments.lead: \"wave\" must be"},
      {R"({"bpm": 90, "instruments": {"lead": {"duty": 2}}, )" + voice + "}", "instruments.lead: \"duty\""},
      {R"({"bpm": 90, "instruments": {"lead": {"vibrato": {"depht": 1}}}, )" + voice + "}",
       "instruments.lead.vibrato: unknown field \"depht\""},
      {R"({"bpm": 90, "instruments": {"lead": {"arpeggio": {"rate": 4}}}, )" + voice + "}",
       "instruments.lead.arpeggio: \"steps\""},
      {R"({"bpm": 90, "instruments": {"lead": {"echo": {"mix": 0.4}}}, )" + voice + "}",
       "instruments.lead.echo: \"delay\" is required"},
      {R"({"bpm": 90, "instruments": {"lead": {"cutof": 400}}, )" + voice + "}", "unknown field \"cutof\""},
      {R"({"bpm": 90, "length": 4, "loopStart": 4, )" + lead + "," + voice + "}", "\"loopStart\" (4)"},
      {R"({"bpm": 90, "kit": {"q": {"wave": "sine"}}, )" + voice + "}", "kit.q"},
      {R"({"bpm": 90, "voices": []})", "\"voices\""},
      {R"({"bpm": 90, "voices": [{"drums": "k", "notes": "C4"}]})", "voices[0]"},
      {R"({"bpm": 90, "voices": [{"drums": "k q"}]})", "voices[0] (drums): \"q\": \"q\" is no drum"},
      {R"({"bpm": 90, "voices": [{"drums": "C4"}]})", "is no drum"},
      {R"({"bpm": 90, "voices": [{"drums": "k", "pan": 2}]})", "voices[0] (drums): \"pan\""},
      {R"({"bpm": 90, )" + lead + R"(, "voices": [{"instrument": "lead", "notes": "C4", "transpose": 0.5}]})",
       "whole semitones"},
      {R"({"bpm": 90, )" + lead + R"(, "voices": [{"instrument": "lead", "notes": "C0", "transpose": -24}]})",
       "leaves the range"},
  };
  for (const Case& c : cases) {
    Tune tune;
    std::string error;
    EXPECT_FALSE(TuneReader::FromJson(Json::parse(c.json), SOURCE, tune, error)) << c.json;
    EXPECT_EQ(error.rfind(SOURCE, 0), 0u) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(TuneRenderer, LengthTempoPanAndDeterminism) {
  const Tune tune = ReadTune(R"({"bpm": 120, "beatsPerBar": 2, "instruments": {"s": {"wave": "sine", "release": 0.01}},
      "voices": [{"instrument": "s", "notes": "A4:1 r:1 | E5:2 |", "pan": -1, "volume": 0.5},
                 {"instrument": "s", "notes": "r:2 | A3:2 |", "pan": 0, "volume": 0.5},
                 {"drums": "k h s h"}]})");
  EXPECT_DOUBLE_EQ(tune.length, 4);
  EXPECT_DOUBLE_EQ(tune.LengthSeconds(), 2.0);
  const std::vector<int16_t> stereo = TuneRenderer::Render(tune);
  ASSERT_EQ(stereo.size(), static_cast<size_t>(2 * 2 * AUDIO_SAMPLE_RATE));
  EXPECT_EQ(stereo, TuneRenderer::Render(tune));  // noise drums included
  const AudioClip clip = TuneRenderer::RenderClip(tune, "t");
  EXPECT_DOUBLE_EQ(clip.Length(), 2.0);

  // Only the first voice, hard left, in the first beat (0.5 s) minus the drums: a clean 440 Hz
  // on the left, silence on the right but for the drums.
  Tune left = tune;
  left.voices.resize(1);
  const std::vector<int16_t> l = TuneRenderer::Render(left);
  float peakL = 0, peakR = 0;
  // (From 0.02 s: the last note's release wraps round onto the first's attack.)
  for (size_t i = 2 * At(0.02); i < l.size(); i += 2) peakL = std::max(peakL, std::fabs(l[i] / 32767.0f));
  for (size_t i = 1; i < l.size(); i += 2) peakR = std::max(peakR, std::fabs(l[i] / 32767.0f));
  EXPECT_NEAR(peakL, 0.5f, 0.01f);
  EXPECT_EQ(peakR, 0.0f);
  // The centred voice: the same on both sides, at constant power (0.71 of its level each).
  Tune centre = tune;
  centre.voices.erase(centre.voices.begin());
  centre.voices.pop_back();
  const std::vector<int16_t> c = TuneRenderer::Render(centre);
  float peakC = 0;
  for (size_t i = 0; i < c.size(); i += 2) {
    ASSERT_EQ(c[i], c[i + 1]);
    peakC = std::max(peakC, std::fabs(c[i] / 32767.0f));
  }
  EXPECT_NEAR(peakC, 0.5f * std::sqrt(0.5f), 0.01f);
  std::vector<float> mono(l.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = l[2 * i] / 32767.0f;
  EXPECT_NEAR(Hz(mono, 0.05, 0.45), 440, 6);
  EXPECT_LT(Peak(mono, 0.55, 0.95), 0.01f);  // the rest
  EXPECT_NEAR(Hz(mono, 1.05, 1.95), 659.3, 4);
}

TEST(TuneRenderer, TailsPastTheEndComeBackAtTheLoopStart) {
  // The last note starts at 3.5 s and is held to the end (4 s); its 1 s release rings on
  // past it, so it is heard from the loop start (2 s) to 3 s, fading.
  const std::string instrument = R"({"wave": "sine", "attack": 0.001, "release": 1})";
  const std::vector<float> v = Left(ReadTune(OneVoice(instrument, "r:3.5 A4:0.5", R"("loopStart": 2,)")));
  ASSERT_EQ(v.size(), At(4));
  EXPECT_EQ(Peak(v, 0, 2), 0);
  EXPECT_GT(Peak(v, 2.0, 2.1), 0.85f);
  EXPECT_LT(Peak(v, 2.8, 2.9), 0.25f);
  EXPECT_EQ(Peak(v, 3.01, 3.49), 0);
  EXPECT_NEAR(Peak(v, 3.6, 3.99), 1.0f, 0.01f);
  // Seamless: the wrapped tail goes on from where the end left off.
  EXPECT_LT(std::fabs(v[At(2)] - v.back()), 0.1f);
  // The clip comes round to the loop start too.
  EXPECT_DOUBLE_EQ(
      TuneRenderer::RenderClip(ReadTune(OneVoice(instrument, "r:3.5 A4:0.5", R"("loopStart": 2,)")), "t").LoopStart(),
      2.0);

  // An echo past the end wraps the same way; with loopStart 0, into the start.
  const std::string echoing = R"({"wave": "sine", "release": 0.01, "echo": {"delay": 0.5, "feedback": 0, "mix": 0.5}})";
  const std::vector<float> e = Left(ReadTune(OneVoice(echoing, "r:1.8 A4:0.2")));
  ASSERT_EQ(e.size(), At(2));
  EXPECT_NEAR(Peak(e, 0.3, 0.5), 0.5f, 0.02f);  // the repeat, 0.5 s after the note began
  EXPECT_EQ(Peak(e, 0.6, 1.7), 0);
}

TEST(TuneRenderer, DrumsSoundLikeTheirNames) {
  std::map<char, std::vector<float>> drums;
  for (const char* l = DrumKit::LETTERS; *l; ++l) {
    const Tune tune =
        ReadTune(fmt::format(R"({{"bpm": 60, "voices": [{{"drums": "{}:2", "volume": 1, "pan": -1}}]}})", *l));
    drums[*l] = Left(tune);
    EXPECT_GT(Peak(drums[*l], 0, 2), 0.1f) << *l;
    EXPECT_LT(Peak(drums[*l], 0, 2), 1.0f) << *l;
  }
  auto brightness = [&](char l) { return Brightness(drums[l]); };
  // Low drums are dark, hats and shakers bright; the open hat rings longer than the closed.
  EXPECT_LT(brightness('k'), brightness('s'));
  EXPECT_LT(brightness('t'), brightness('m'));
  EXPECT_LT(brightness('p'), brightness('t'));
  EXPECT_LT(brightness('s'), brightness('h'));
  EXPECT_LT(brightness('w'), brightness('h'));
  EXPECT_GT(Peak(drums['o'], 0.2, 0.3), 0.02f);
  EXPECT_EQ(Peak(drums['h'], 0.2, 0.3), 0);
  EXPECT_GT(Peak(drums['p'], 0.6, 0.8), 0.05f);  // the timpani booms on
  // The water drop falls: higher at its start than at its end.
  EXPECT_GT(Hz(drums['d'], 0, 0.03), Hz(drums['d'], 0.05, 0.08) + 300);
  // A kit instrument replaces a drum: the kick becomes a held sine at the kick's pitch.
  const std::vector<float> kit = Left(ReadTune(
      R"({"bpm": 60, "kit": {"k": {"wave": "sine"}}, "voices": [{"drums": "k:1 r:1", "volume": 1, "pan": -1}]})"));
  EXPECT_NEAR(Hz(kit, 0.1, 0.9), 160, 5);
  EXPECT_GT(Peak(kit, 0.8, 0.9), 0.9f);
  EXPECT_EQ(Peak(kit, 1.1, 2), 0);
}

TEST(Instrument, EffectsAreHeard) {
  auto render = [](const std::string& instrument, const std::string& notes = "A4:2") {
    return Left(ReadTune(OneVoice(instrument, notes)));
  };
  // Vibrato: the pitch swings round the note once the delay is over.
  const std::vector<float> vib = render(R"({"wave": "sine", "vibrato": {"depth": 2, "rate": 1, "delay": 0.5}})");
  EXPECT_NEAR(Hz(vib, 0.05, 0.45), 440, 6);
  double low = 1e9, high = 0;
  for (double t = 0.5; t < 1.9; t += 0.1)
    low = std::min(low, Hz(vib, t, t + 0.1)), high = std::max(high, Hz(vib, t, t + 0.1));
  EXPECT_GT(high, 470);
  EXPECT_LT(low, 410);
  // Arpeggio: up an octave and back, four steps a second.
  const std::vector<float> arp = render(R"({"wave": "sine", "arpeggio": {"steps": [0, 12], "rate": 4}})");
  for (int step = 0; step < 8; ++step)
    EXPECT_NEAR(Hz(arp, step * 0.25 + 0.03, step * 0.25 + 0.22), step % 2 ? 880 : 440, 12) << step;
  // Slide: an octave up in a second.
  const std::vector<float> slide = render(R"({"wave": "sine", "slide": 12})", "A3:1");
  EXPECT_NEAR(Hz(slide, 0.0, 0.1), 220 * std::exp2(0.05), 12);
  EXPECT_NEAR(Hz(slide, 0.85, 0.95), 220 * std::exp2(0.9), 20);
  // Cutoff: a saw through a low-pass keeps its pitch and loses its highs.
  const std::vector<float> saw = render(R"({"wave": "saw"})", "A3:1");
  const std::vector<float> warm = render(R"({"wave": "saw", "cutoff": 600})", "A3:1");
  EXPECT_NEAR(Hz(warm, 0.1, 0.9), 220, 4);
  EXPECT_LT(Brightness(warm), 0.2 * Brightness(saw));
  // Duty and its sweep: the share of the period spent high follows the duty.
  auto high_share = [](const std::vector<float>& v, double from, double to) {
    int n = 0;
    for (size_t i = At(from); i < At(to); ++i) n += v[i] > 0;
    return static_cast<double>(n) / static_cast<double>(At(to) - At(from));
  };
  const std::vector<float> sweep = render(R"({"wave": "square", "duty": 0.1, "dutySweep": 0.4})");
  EXPECT_NEAR(high_share(sweep, 0.05, 0.15), 0.14, 0.03);
  EXPECT_NEAR(high_share(sweep, 1.85, 1.95), 0.86, 0.03);
  // Detune: two oscillators a few cents apart beat, the level swelling and fading.
  const std::vector<float> detuned = render(R"({"wave": "sine", "detune": 20})");
  // 20 cents above 440 Hz is 5.1 Hz higher: the sum cancels about every 0.2 s.
  float quietest = 1;
  for (double t = 0.05; t < 0.3; t += 0.01) quietest = std::min(quietest, Peak(detuned, t, t + 0.01));
  EXPECT_LT(quietest, 0.15f);
  EXPECT_GT(Peak(detuned, 0.05, 0.3), 0.9f);
  // Volume.
  EXPECT_NEAR(Peak(render(R"({"wave": "sine", "volume": 0.25})"), 0.1, 1), 0.25f, 0.01f);
}

TEST(Instrument, SoundEffectNotesTakeTheFieldsToo) {
  SynthSound sound;
  std::string error;
  ASSERT_TRUE(Synth::FromJson(Json::parse(R"({"notes": [{"wave": "sine", "freq": "A4", "duration": 1, "volume": 1,
      "arpeggio": {"steps": [0, 12], "rate": 4}, "echo": {"delay": 0.4, "feedback": 0, "mix": 0.5}}]})"),
                              "sfx.json", sound, error))
      << error;
  const std::vector<float> v = Synth::RenderMono(sound);
  EXPECT_NEAR(static_cast<double>(v.size()), 1.4 * AUDIO_SAMPLE_RATE, 1);  // the echo lengthens the sound
  EXPECT_NEAR(Hz(v, 0.03, 0.22), 440, 12);
  EXPECT_NEAR(Hz(v, 0.28, 0.38), 880, 25);
  EXPECT_NEAR(Peak(v, 1.05, 1.35), 0.5f, 0.05f);  // the repeat of the note's end
  EXPECT_FALSE(Synth::FromJson(Json::parse(R"({"notes": [{"duration": 1, "vibrato": {"depth": 99}}]})"), "sfx.json",
                               sound, error));
  EXPECT_NE(error.find("sfx.json: notes[0].vibrato: \"depth\""), std::string::npos) << error;
}

TEST(TuneProfile, MeasuresAndDistances) {
  const Tune scale = ReadTune(R"({"bpm": 120, "instruments": {"i": {}},
      "voices": [{"instrument": "i", "notes": "C4 D4 E4 F4 | G4 A4 B4 C5 |"}, {"drums": "k:2 k | r:4"}]})");
  const TuneProfile p = TuneProfile::Of(scale);
  EXPECT_EQ(p.bpm, 120);
  EXPECT_DOUBLE_EQ(p.pitchClasses[0], 0.25);  // C, twice
  EXPECT_DOUBLE_EQ(p.pitchClasses[2], 0.125);
  EXPECT_DOUBLE_EQ(p.pitchClasses[1], 0);
  EXPECT_DOUBLE_EQ(p.meanPitch, (60 + 62 + 64 + 65 + 67 + 69 + 71 + 72) / 8.0);
  EXPECT_DOUBLE_EQ(p.pitchRange, 12);
  EXPECT_DOUBLE_EQ(p.notesPerBeat, 10.0 / 8);  // eight notes and two kicks in eight beats
  ASSERT_EQ(p.onsets.size(), 4u * TuneProfile::ONSET_STEPS);
  EXPECT_DOUBLE_EQ(p.onsets[0], 0.3);  // two notes and a kick on the first beat
  EXPECT_DOUBLE_EQ(p.onsets[2 * TuneProfile::ONSET_STEPS], 0.3);
  EXPECT_DOUBLE_EQ(p.onsets[1 * TuneProfile::ONSET_STEPS], 0.2);
  EXPECT_EQ(TuneProfile::Distance(p, p), 0);

  // A waltz and a march are far apart; the waltz a tone higher is nearer to the waltz.
  const char* waltz = R"({"bpm": 100, "beatsPerBar": 3, "instruments": {"i": {}}, "voices": [
      {"instrument": "i", "transpose": %d, "notes": "(C5:2 E5:1 | G5:2 E5:1 | F5:1 A5 F5 | D5:3 |)x2"},
      {"instrument": "i", "transpose": %d, "notes": "(C3:1 E4+G4 E4+G4 | C3 E4+G4 E4+G4 | F3 A4+C5 A4+C5 | G3 B4+D5 B4+D5 |)x2"}]})";
  const char* march = R"({"bpm": 132, "instruments": {"i": {}}, "voices": [
      {"instrument": "i", "notes": "(A4:0.75 A4:0.25 C5:1 E5:1.5 D5:0.5 | C5:0.75 B4:0.25 A4:1 G#4:2 |)x2"},
      {"instrument": "i", "notes": "(A2:0.5 E3 A2 E3 A2 E3 A2 E3 | E2 B2 E2 B2 E2 B2 E2 B2 |)x2"},
      {"drums": "(k:1 s k s | k s k:0.5 k s:1 |)x2"}]})";
  auto withTranspose = [](const char* text, int semitones) {
    std::string s = text;
    for (size_t at; (at = s.find("%d")) != std::string::npos;) s.replace(at, 2, std::to_string(semitones));
    return s;
  };
  const TuneProfile w = TuneProfile::Of(ReadTune(withTranspose(waltz, 0)));
  const TuneProfile w2 = TuneProfile::Of(ReadTune(withTranspose(waltz, 2)));
  const TuneProfile m = TuneProfile::Of(ReadTune(march));
  EXPECT_GT(TuneProfile::Distance(w, m), 2.0);
  EXPECT_LT(TuneProfile::Distance(w, w2), TuneProfile::Distance(w, m));
  EXPECT_DOUBLE_EQ(TuneProfile::Distance(w, m), TuneProfile::Distance(m, w));
}
