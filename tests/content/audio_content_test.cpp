// The shipped sounds: every sound effect and tune under content/Audio parses, renders below
// full scale, and every biome tune is measurably its own (its profile far from the others').
// Composers add files as they go, so an empty or missing folder passes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/audio/synth.h"
#include "engine/audio/tune_profile.h"
#include "engine/audio/tune_reader.h"
#include "engine/audio/tune_renderer.h"
#include "engine/paths.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Tunes sit under the effects and are mixed together with them, so they keep more room.
constexpr double TUNE_PEAK_DBFS = -3;
constexpr double EFFECT_PEAK_DBFS = -1;
// Distances between biome tunes written to be told apart came out from 2.0 up (of 6) when
// this was set; the village tune a tone higher is 0.6 from itself, a near-copy with a few
// notes changed far less. 1.0 leaves room on both sides.
constexpr double BIOME_DISTANCE = 1.0;

const fs::path AUDIO = fs::path(NONOQUEST_SOURCE_DIR) / "content" / "Audio";

// The sound files: every JSON file under Music and Sfx (the other files of content/Audio,
// such as the music lists, are not sounds).
std::vector<fs::path> SoundFiles() {
  std::vector<fs::path> files;
  for (const char* folder : {"Music", "Sfx"}) {
    std::error_code ec;
    if (!fs::is_directory(AUDIO / folder, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(AUDIO / folder))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

double PeakDbfs(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak > 0 ? 20 * std::log10(peak / 32768.0) : -200;
}

}  // namespace

TEST(AudioContent, EverySoundParsesAndRendersBelowFullScale) {
  std::map<std::string, engine::TuneProfile> biomes;
  for (const fs::path& file : SoundFiles()) {
    const std::string name = fs::relative(file, AUDIO).generic_string();
    std::string text, error;
    ASSERT_TRUE(engine::ReadWholeFile(file.string(), text, &error)) << name << ": " << error;
    const Json json = Json::parse(text, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << name << ": malformed JSON";
    if (engine::TuneReader::IsTune(json)) {
      engine::Tune tune;
      ASSERT_TRUE(engine::TuneReader::FromJson(json, name, tune, error)) << error;
      const std::vector<int16_t> samples = engine::TuneRenderer::Render(tune);
      EXPECT_FALSE(samples.empty()) << name;
      const double peak = PeakDbfs(samples);
      EXPECT_LE(peak, TUNE_PEAK_DBFS) << fmt::format("{}: peak {:.1f} dBFS", name, peak);
      EXPECT_GT(peak, -40) << name << ": next to silent";
      if (file.parent_path().filename() == "Music" && file.stem().string().starts_with("biome_"))
        biomes[file.stem().string()] = engine::TuneProfile::Of(tune);
    } else {
      engine::SynthSound sound;
      ASSERT_TRUE(engine::Synth::FromJson(json, name, sound, error)) << error;
      const engine::AudioClip clip = engine::Synth::Render(sound, name);
      const std::vector<int16_t>& samples = *clip.DecodedSamples();
      EXPECT_FALSE(samples.empty()) << name;
      const double peak = PeakDbfs(samples);
      EXPECT_LE(peak, EFFECT_PEAK_DBFS) << fmt::format("{}: peak {:.1f} dBFS", name, peak);
    }
  }
  for (auto a = biomes.begin(); a != biomes.end(); ++a)
    for (auto b = std::next(a); b != biomes.end(); ++b) {
      const double d = engine::TuneProfile::Distance(a->second, b->second);
      EXPECT_GE(d, BIOME_DISTANCE) << fmt::format("{} and {} are too alike: distance {:.2f}", a->first, b->first, d);
    }
}
