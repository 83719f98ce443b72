#include "audio/musics.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/paths.h"

using Zuvo::Musics;

namespace {
Musics ThreeBiomes() {
  Musics m;
  m.boss = "boss";
  m.biomes = {{BiomeID::Village, "village"}, {BiomeID::Forest, "forest"}, {BiomeID::Cave, "cave"}};
  return m;
}
}  // namespace

TEST(Musics, NextMusicWalksTheBiomesAndWraps) {
  const Musics m = ThreeBiomes();
  struct Case {
    const char* from;
    const char* next;
  };
  for (Case c : {Case{"boss", "village"}, Case{"village", "forest"}, Case{"cave", "village"}, Case{"shop", "shop"},
                 Case{"", ""}}) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(m.GetNextMusic(c.from), c.next);
  }
  EXPECT_EQ(Musics().GetNextMusic("village"), "village");  // an empty list goes nowhere
}

TEST(Musics, LevelMusicIsTheFirstEntryOfTheBiomeOrNone) {
  Musics m = ThreeBiomes();
  m.biomes.push_back({BiomeID::Forest, "forest_again"});
  EXPECT_EQ(m.FindLevelMusic(BiomeID::Forest), "forest");
  EXPECT_EQ(m.FindLevelMusic(BiomeID::Volcano), "");
}

TEST(Musics, ReadsTheListAndRefusesUnknownBiomes) {
  Musics m;
  std::string error;
  ASSERT_TRUE(Musics::FromJson(engine::Json::parse(R"({"title": "t", "biomes": [{"id": "Swamp", "clip": "s"}]})"), "m",
                               m, error))
      << error;
  EXPECT_EQ(m.title, "t");
  EXPECT_EQ(m.FindLevelMusic(BiomeID::Swamp), "s");
  EXPECT_FALSE(Musics::FromJson(engine::Json::parse(R"({"biomes": [{"id": "Moon", "clip": "x"}]})"), "m", m, error));
  EXPECT_NE(error.find("Moon"), std::string::npos);
  EXPECT_FALSE(Musics::FromJson(engine::Json::parse(R"({"title": 3})"), "m", m, error));
  EXPECT_EQ(m.title, "t");  // a refused file changes nothing
}

TEST(Musics, TheGamesListNamesATuneForEveryScreenAndEachBiome) {
  const std::string before = engine::Paths::ContentRoot();
  engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
  const Musics m = Musics::Load();
  engine::Paths::SetContentRoot(before);
  std::set<std::string> clips;
  for (const std::string* s : {&m.title, &m.storyIntro, &m.storyOutro, &m.tuto, &m.mapA, &m.mapB, &m.boss, &m.shop})
    clips.insert(*s);
  for (int b = 0; b < BIOME_COUNT; ++b) clips.insert(m.FindLevelMusic(static_cast<BiomeID>(b)));
  clips.erase("");
  EXPECT_EQ(clips.size(), 18u);  // each its own tune
  for (const std::string& clip : clips) EXPECT_EQ(clip.rfind("Audio/Music/", 0), 0u) << clip;
}
