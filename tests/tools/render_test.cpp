#include "render.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

engine::PixelArt Art(const std::string& text) {
  engine::PixelArt art;
  std::string error;
  EXPECT_TRUE(engine::ParsePixelArt(text, "test.pxl", art, error)) << error;
  return art;
}

uint32_t At(const engine::Picture& p, int x, int y) {  // 0xRRGGBBAA, y down
  const uint8_t* q = &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
  return (uint32_t{q[0]} << 24) | (uint32_t{q[1]} << 16) | (uint32_t{q[2]} << 8) | q[3];
}

}  // namespace

TEST(Render, EachArtPixelBecomesASquareBlockAndNonSquareArtIsCentredOnTransparency) {
  const engine::PixelArt square = Art("palette\nr #ff0000 filled\nb #0000ff empty\nrows\nrb\nbr\n");
  const engine::Picture big = puzzle_tool::RenderSquare(square, 6);
  ASSERT_EQ(big.width, 6);
  ASSERT_EQ(big.height, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(At(big, x, y), (x < 3) == (y < 3) ? 0xff0000ffu : 0x0000ffffu) << x << "," << y;

  // Two pixels wide, one high: a 4x4 picture holds a 4x2 band in its middle rows.
  const engine::Picture band = puzzle_tool::RenderSquare(Art("palette\nr #ff0000 filled\nrows\nrr\n"), 4);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(At(band, x, 0), 0u);
    EXPECT_EQ(At(band, x, 1), 0xff0000ffu);
    EXPECT_EQ(At(band, x, 2), 0xff0000ffu);
    EXPECT_EQ(At(band, x, 3), 0u);
  }
}

TEST(Render, TheIconArtRendersAtEveryDesktopSizeAndABadSizeIsRefused) {
  std::ostringstream out, err;
  const std::string dir = ::testing::TempDir();
  for (int size : {16, 32, 48, 64, 128, 256})
    EXPECT_EQ(puzzle_tool::Render(NONOQUEST_SOURCE_DIR "/dist/icon.pxl", dir + "/icon.png", size, out, err), 0)
        << err.str();
  EXPECT_EQ(puzzle_tool::Render(NONOQUEST_SOURCE_DIR "/dist/icon.pxl", dir + "/icon.png", 0, out, err), 2);
  EXPECT_EQ(puzzle_tool::Render(dir + "/missing.pxl", dir + "/icon.png", 16, out, err), 2);
}
