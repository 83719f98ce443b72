#include "engine/pixel_art.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Parse(const std::string& text, PixelArt& art) {
  std::string error;
  return ParsePixelArt(text, "art.pxl", art, error) ? std::string() : error;
}

TEST(PixelArt, ReadsPaletteAndRowsTopFirst) {
  PixelArt art;
  const std::string text =
      "\xEF\xBB\xBF; a coin\r\n"
      "palette\r\n"
      ". #ffffff empty\r\n"
      "# #102030 filled  \r\n"
      "o #ff000080\r\n"
      "rows\r\n"
      "#.o\r\n"
      "..#   \r\n"
      "\r\n";
  ASSERT_EQ(Parse(text, art), "");
  EXPECT_EQ(art.colors.width, 3);
  EXPECT_EQ(art.colors.height, 2);
  EXPECT_EQ(art.filled, (std::vector<uint8_t>{1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(art.colors.rgba[0], 0x10);
  EXPECT_EQ(art.colors.rgba[2], 0x30);
  EXPECT_EQ(art.colors.rgba[8 + 3], 0x80);  // alpha of 'o'
  const Picture design = art.DesignPicture();
  EXPECT_EQ(design.rgba[0], 0);    // filled: black
  EXPECT_EQ(design.rgba[4], 255);  // empty: white
  EXPECT_EQ(design.rgba[8], 255);  // 'o' has no kind, so empty
}

TEST(PixelArt, BadFilesNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"palette\n. #ffffff\nrows\n..\n.x\n", "art.pxl:5: unknown palette character 'x' at column 2"},
      {"palette\n. #ffffff\nrows\n...\n..\n", "art.pxl:5: row is 2 pixels wide, the first row is 3"},
      {"palette\n. #ffffff\n", "art.pxl:3: missing \"rows\" section"},
      {"palette\n. #ffffff\nrows\n", "art.pxl:4: no rows"},
      {"rows\n..\n", "art.pxl:1: \"rows\" before \"palette\""},
      {"..\n", "art.pxl:1: expected \"palette\""},
      {"palette\n. #fffff\nrows\n.\n", "art.pxl:2: bad colour \"#fffff\""},
      {"palette\n. #ffffff maybe\nrows\n.\n", "art.pxl:2: expected \"filled\" or \"empty\", found \"maybe\""},
      {"palette\n. #ffffff\n. #000000\nrows\n.\n", "art.pxl:3: palette character '.' defined twice"},
      {"palette\n\t #ffffff\nrows\n\t\n",
       "art.pxl:2: a palette character is printable and not ';' (which starts a comment)"},
      {"palette\n.#ffffff\n", "art.pxl:2: palette entry must be: CHAR #COLOUR [filled|empty]"},
      {"palette\n. #ffffff\nrows\n.\n\n.\n", "art.pxl:5: blank line inside the rows"},
  };
  for (const Case& c : cases) {
    PixelArt art;
    EXPECT_EQ(Parse(c.text, art), c.error) << c.text;
  }
}

TEST(PixelArt, HugePicturesAreRefused) {
  PixelArt art;
  const std::string wide = "palette\n. #ffffff\nrows\n" + std::string(kMaxPixelArtSide + 1, '.') + "\n";
  EXPECT_NE(Parse(wide, art).find("larger than"), std::string::npos);
}

TEST(PixelArt, WriteThenReadKeepsColoursAndCells) {
  PixelArt art;
  ASSERT_EQ(
      Parse("palette\n. #ffffff empty\n# #000000 filled\nr #c03020 filled\nb #2040c0ff empty\nrows\n#r.\nb.#\n", art),
      "");
  PixelArt back;
  ASSERT_EQ(Parse(WritePixelArt(art), back), "");
  EXPECT_EQ(back.filled, art.filled);
  EXPECT_EQ(back.colors.rgba, art.colors.rgba);
}

TEST(PixelArt, MoreColoursThanSymbolsKeepTheCells) {
  // 150 distinct colours, alternately filled and empty: more than a palette has characters.
  PixelArt art;
  art.colors.width = 150;
  art.colors.height = 1;
  for (int i = 0; i < 150; ++i) {
    art.colors.rgba.insert(art.colors.rgba.end(), {static_cast<uint8_t>(i), 7, static_cast<uint8_t>(255 - i), 255});
    art.filled.push_back(i % 2);
  }
  PixelArt back;
  ASSERT_EQ(Parse(WritePixelArt(art), back), "");
  EXPECT_EQ(back.filled, art.filled);
}

}  // namespace
}  // namespace engine
