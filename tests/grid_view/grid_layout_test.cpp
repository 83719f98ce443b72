// Layout numbers: whole-pixel snapping, the screen shapes and the clue slots.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "grid_view/grid_layout.h"

namespace {

puzzle::GridSize::Value Entry20x20() {
  puzzle::GridSize::Value v;
  v.size = {20, 20};
  v.xOffsetFromCenter = 95;
  v.yOffsetFromCenter = -266;
  v.gridHeight = 500;
  v.leftSideSize = 190;
  v.topSideSize = 166;
  v.separatorSize = 2;
  v.numberTextOffset = 8;
  return v;
}

float Pixels(const GridLayout& l, float units) { return units * l.ppu; }

TEST(GridLayoutTest, LengthsAreWholeScreenPixelsEvenWhenTheProductFallsJustShort) {
  GridLayout l;
  l.Compute(Entry20x20(), 20, 20, 1920, 1080);
  EXPECT_FLOAT_EQ(l.ppu, 108);
  // 500 / 20 / 108 * 108 is 24.999998 in floats: without the epsilon the cell loses a pixel.
  EXPECT_NEAR(Pixels(l, l.cellSize), 25, 1e-3);
  EXPECT_NEAR(Pixels(l, l.gridHeight), 500, 1e-3);
  EXPECT_NEAR(Pixels(l, l.glyphSize), 21, 1e-3);  // 0.85 of 25, down
  EXPECT_NEAR(Pixels(l, l.glyphSpacing), 2, 1e-3);
  EXPECT_NEAR(Pixels(l, l.pictogramSize), 31, 1e-3);
  EXPECT_NEAR(Pixels(l, l.leftSideSize), 190, 1e-3);
  EXPECT_NEAR(Pixels(l, l.position.x), 95, 1e-3);
  EXPECT_NEAR(Pixels(l, l.position.y), -266, 1e-3);
  EXPECT_NEAR(Pixels(l, l.botLeftPos.x), 95 - 250, 1e-3);
  EXPECT_NEAR(Pixels(l, l.botLeftCellPos.y), -266 - 250 + 12.5f, 1e-3);
  // Rounding is always down, to a whole pixel.
  EXPECT_NEAR(Pixels(l, l.FixForPixelPerfect(10.7f / 108)), 10, 1e-3);
  EXPECT_NEAR(Pixels(l, l.FixForPixelPerfect(-3.2f / 108)), -4, 1e-3);
}

struct ScreenCase {
  const char* name;
  int width, height;
  float cellPixels;
  float separatorPixels;
};

class GridLayoutScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GridLayoutScreens, CellsStripsAndOffsetsFollowTheScreenShape) {
  const ScreenCase& c = GetParam();
  puzzle::GridSize::Value e = Entry20x20();
  e.separatorSize = 1;  // thinner than two pixels on every screen here
  GridLayout l;
  l.Compute(e, 20, 20, c.width, c.height);
  EXPECT_EQ(l.fitScale, 1);
  EXPECT_NEAR(Pixels(l, l.cellSize), c.cellPixels, 1e-3);
  EXPECT_NEAR(Pixels(l, l.separatorSize), c.separatorPixels, 1e-3);
  // Squarer screens keep the table's sizes, in units of a tenth of the screen's height.
  EXPECT_NEAR(l.leftSideSize, l.FixForPixelPerfect(190.0f / 108), 1e-5);
  EXPECT_NEAR(l.numberTextOffset, l.FixForPixelPerfect(8.0f / 108), 1e-5);
  EXPECT_NEAR(l.position.y, l.FixForPixelPerfect(-266.0f / 108), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GridLayoutScreens,
    ::testing::Values(ScreenCase{"Wide16by9", 1920, 1080, 25, 2}, ScreenCase{"Phone19by9", 2340, 1080, 25, 2},
                      ScreenCase{"Tablet16by10", 1920, 1200, 27, 2},  // 25 / 108 * 120 = 27.8 rounds down
                      ScreenCase{"Tablet4by3", 1024, 768, 17, 2},     // 17.8 rounds down
                      ScreenCase{"Tall4k", 3840, 2160, 50, 2}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(GridLayoutTest, APortraitScreenShrinksTheGridAndItsRowCluesToItsWidthAndCentresThem) {
  puzzle::GridSize::Value wide20x15 = Entry20x20();  // 30-pixel cells, deep row clues
  wide20x15.size = {20, 15};
  wide20x15.gridHeight = 450;
  wide20x15.leftSideSize = 270;
  wide20x15.xOffsetFromCenter = 120;
  for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
    GridLayout l;
    l.Compute(wide20x15, 20, 15, w, h);
    ASSERT_LT(l.fitScale, 1) << w << "x" << h;
    const float left = l.botLeftPos.x - l.leftSideSize, right = l.botLeftPos.x + l.gridWidth;
    const float half = static_cast<float>(w) / l.ppu / 2;
    EXPECT_GE(left, -half) << w << "x" << h;
    EXPECT_LE(right, half) << w << "x" << h;
    EXPECT_NEAR(left + right, 0, 2 / l.ppu) << "centred";
  }
  GridLayout wide;
  wide.Compute(wide20x15, 20, 15, 1920, 1080);
  EXPECT_EQ(wide.fitScale, 1);  // a wide screen keeps the table's sizes
}

TEST(GridLayoutTest, ClueSlotsStepOutFromTheGridEdge) {
  GridLayout l;
  l.Compute(Entry20x20(), 20, 20, 1920, 1080);
  // Glyph 21 px, spacing 2 px, first centre 10.5 + 8 px out: d(k) = floor(2 (k + 1) + 18.5 + 21 k).
  EXPECT_NEAR(Pixels(l, l.GetItemDistance(0, l.glyphSize, l.glyphSpacing, l.glyphOffset)), 20, 1e-3);
  EXPECT_NEAR(Pixels(l, l.GetItemDistance(1, l.glyphSize, l.glyphSpacing, l.glyphOffset)), 43, 1e-3);
  EXPECT_NEAR(Pixels(l, l.GetItemDistance(6, l.glyphSize, l.glyphSpacing, l.glyphOffset)), 158, 1e-3);
}

TEST(GridLayoutTest, HitTestsFloorSoPointsLeftOrBelowAreNegative) {
  GridLayout l;
  l.Compute(Entry20x20(), 20, 20, 1920, 1080);
  const float c = l.cellSize;
  EXPECT_EQ(l.CellAt({l.botLeftPos.x + 0.5f * c, l.botLeftPos.y + 0.5f * c}), engine::Int2(0, 0));
  EXPECT_EQ(l.CellAt({l.botLeftPos.x - 0.1f * c, l.botLeftPos.y + 3.5f * c}), engine::Int2(-1, 3));
  EXPECT_EQ(l.CellAt({l.botLeftPos.x + 19.9f * c, l.botLeftPos.y - 2.5f * c}), engine::Int2(19, -3));
  EXPECT_EQ(l.CellAt({l.botLeftPos.x + 20.0f * c, l.botLeftPos.y + 20.0f * c}), engine::Int2(20, 20));
}

TEST(GridLayoutTest, AScreenWithoutHeightKeepsTheDefaultScale) {
  GridLayout l;
  l.Compute(Entry20x20(), 20, 20, 0, 0);
  EXPECT_FLOAT_EQ(l.ppu, GridLayout::DEFAULT_PPU);
  EXPECT_GT(l.cellSize, 0);
}

}  // namespace

TEST(GridLayoutTest, HitTestsFarAwayOrNotANumberStayOutsideTheGrid) {
  GridLayout l;
  l.Compute(Entry20x20(), 20, 20, 1920, 1080);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const engine::Int2 far = l.CellAt({3e38f, -3e38f});
  EXPECT_GT(far.x, 20);
  EXPECT_LT(far.y, -1);
  for (engine::Vec2 p : {engine::Vec2{inf, -inf}, engine::Vec2{nan, nan}}) {
    const engine::Int2 cell = l.CellAt(p);
    EXPECT_TRUE(cell.x < 0 || cell.x >= 20) << cell.x;
    EXPECT_TRUE(cell.y < 0 || cell.y >= 20) << cell.y;
  }
}
