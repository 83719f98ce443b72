// The grid's records: reading them, refusing what is wrong, and the shipped content itself.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/resources.h"
#include "grid_view/char_image_atlas.h"
#include "grid_view/grid_content.h"
#include "grid_view/level_style.h"

namespace {

using engine::Json;

TEST(GridContentTest, ABadSizeEntryIsSkippedWithAnErrorNamingTheFile) {
  const Json json = Json::parse(R"({"sizes": [
      {"size": [5, 5], "gridHeight": 400, "crossSprite": "cross5"},
      {"size": [10], "gridHeight": 500},
      {"size": [10, 10], "gridHeight": "tall"},
      {"size": [15, 15]},
      {"size": [5, 5], "gridHeight": 300}]})");
  engine::LogCapture log;
  puzzle::GridSize sizes;
  EXPECT_TRUE(GridContent::ReadGridSizes(json, "Grid/sizes.json", sizes));
  ASSERT_EQ(sizes.values.size(), 1u);
  EXPECT_EQ(sizes.values[0].crossSprite, "cross5");
  EXPECT_FLOAT_EQ(sizes.GetSizeValues({5, 5}).gridHeight, 400);  // the first of a repeated size
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("Grid/sizes.json: size entry 1 is skipped"));
  EXPECT_TRUE(log.Contains("\"gridHeight\" is not a number"));
  EXPECT_FALSE(GridContent::ReadGridSizes(Json::array(), "x.json", sizes));
}

TEST(GridContentTest, AStyleWithABadColourKeepsTheDefaultAndSaysWhich) {
  const Json json = Json::parse(R"({"gridStyle": {"cellSeparatorColor": "#102030",
      "cellSeparatorStrongColor": "dark", "cellSideColor1": "#ffffff80"}})");
  engine::LogCapture log;
  LevelStyle style;
  EXPECT_FALSE(style.ReadFrom(json, "Biomes/Cave.json"));
  EXPECT_EQ(style.gridStyle.cellSeparatorColor, (engine::Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
  EXPECT_FLOAT_EQ(style.gridStyle.cellSideColor1.a, 128 / 255.0f);
  EXPECT_EQ(style.gridStyle.cellSeparatorStrongColor, GridViewStyle{}.cellSeparatorStrongColor);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Biomes/Cave.json"));
  EXPECT_TRUE(log.Contains("\"cellSeparatorStrongColor\""));
}

class ShippedGridContent : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::TextureCache::Reset();
    engine::Resources::Reset();
  }
};

TEST_F(ShippedGridContent, TheTableFramesTheFiveSizesAndEveryPictureLoads) {
  engine::LogCapture log;
  const puzzle::GridSize sizes = GridContent::LoadGridSizes();
  auto sprites = GridSpriteCatalogue::Load();
  for (puzzle::Int2 s : {puzzle::Int2{5, 5}, {10, 10}, {15, 15}, {20, 15}, {20, 20}}) {
    ASSERT_TRUE(sizes.HasSize(s)) << s.x << "x" << s.y;
    const puzzle::GridSize::Value v = sizes.GetSizeValues(s);
    for (const std::string& id : {v.selectorSprite, v.selectorBlockedSprite, v.crossSprite, v.filledSprite})
      EXPECT_NE(sprites->Get(id), nullptr) << id;
    // The grid and its column clues stay below the level's name at the top of the screen (the
    // opponents stand beside the grid on a wide screen).
    EXPECT_LE(v.yOffsetFromCenter + v.gridHeight / 2 + v.topSideSize, 540 - 120) << s.x << "x" << s.y;
    EXPECT_GE(v.yOffsetFromCenter - v.gridHeight / 2, -540 + 16) << s.x << "x" << s.y;
  }
  for (const char* id : {"white", "cell", "sideLeft", "sideTop", "frameOuter", "frameInner", "fxFire", "fxThunder",
                         "hintFire", "strikeFire", "strikeThunder"})
    EXPECT_NE(sprites->Get(id), nullptr) << id;
  auto atlas = CharImageAtlas::Load(GridContent::DIGITS_PATH);
  ASSERT_NE(atlas, nullptr);
  for (int i = 0; i <= 20; ++i) EXPECT_NE(atlas->GetSprite(std::to_string(i)), nullptr) << i;
  EXPECT_EQ(atlas->GetSprite("21"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ShippedGridContent, EveryBiomeHasItsStyleAndItsBackground) {
  engine::LogCapture log;
  for (const char* biome :
       {"Village", "Plain", "Forest", "Swamp", "Cave", "Desert", "Seaside", "Mangrove", "Mountain", "Volcano"}) {
    auto json = engine::Resources::LoadJson(std::string("Biomes/") + biome);
    ASSERT_TRUE(json.has_value()) << biome;
    LevelStyle style;
    EXPECT_TRUE(style.ReadFrom(json->value("style", Json::object()), biome)) << biome;
    EXPECT_NE(engine::TextureCache::Load(json->value("background", "")), nullptr) << biome;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
