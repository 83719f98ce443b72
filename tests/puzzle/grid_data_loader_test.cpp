#include "puzzle/grid_data_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "puzzle/text_grid.h"
#include "puzzle_test_helpers.h"

namespace puzzle {
namespace {

using test::PuzzleLogCapture;
using test::RowsOf;

// RGBA pixels, top row first, from one red byte per pixel.
struct TestPicture {
  int width, height;
  std::vector<uint8_t> rgba;
  TestPicture(int w, int h, const std::vector<uint8_t>& redsTopFirst) : width(w), height(h) {
    for (uint8_t red : redsTopFirst) rgba.insert(rgba.end(), {red, 200, 17, 255});
  }
  PictureView View() const { return {width, height, rgba.data(), rgba.size()}; }
};

TEST(GridDataLoaderPicture, RedBelowHalfIsFilledAndTheBottomRowIsRowZero) {
  // Top row: red 0.5 (128), red 0.49 (124), pure red (255), pure blue (red 0).
  // Bottom row: black, white, black, white.
  TestPicture picture(4, 2, {128, 124, 255, 0, 0, 255, 0, 255});
  const GridData grid = GridDataLoader::Load(picture.View());
  ASSERT_EQ(grid.Size(), Int2(4, 2));
  EXPECT_EQ(RowsOf(grid), (std::vector<std::string>{".#.#", "#.#."}));
  EXPECT_TRUE(grid.IsGoodCell(0, 0));
  EXPECT_FALSE(grid.IsGoodCell(0, 1));
  // Byte 127 is the last red below one half.
  TestPicture edge(2, 1, {127, 128});
  EXPECT_EQ(RowsOf(GridDataLoader::Load(edge.View())), (std::vector<std::string>{"#."}));
}

TEST(GridDataLoaderPicture, PicturesOutsideTheModelAreRefusedNotTruncated) {
  struct Case {
    int width, height;
  };
  for (Case c : {Case{33, 5}, Case{5, 33}, Case{0, 4}, Case{-3, 4}}) {
    PuzzleLogCapture log;
    TestPicture picture(std::max(c.width, 0), std::max(c.height, 0),
                        std::vector<uint8_t>(static_cast<size_t>(std::max(c.width, 0) * std::max(c.height, 0)), 0));
    picture.width = c.width;
    const GridData grid = GridDataLoader::Load(picture.View());
    EXPECT_FALSE(grid.IsAllocated()) << c.width << "x" << c.height;
    ASSERT_EQ(log.errors.size(), 1u);
  }
  TestPicture big(32, 32, std::vector<uint8_t>(32 * 32, 0));
  EXPECT_EQ(GridDataLoader::Load(big.View()).Size(), Int2(32, 32));

  // A view that claims more pixels than it holds.
  PuzzleLogCapture log;
  TestPicture small(2, 2, {0, 0, 0, 0});
  PictureView lying = small.View();
  lying.height = 3;
  EXPECT_FALSE(GridDataLoader::Load(lying).IsAllocated());
  EXPECT_EQ(log.errors.size(), 1u);
}

class GridDataLoaderText : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = std::filesystem::temp_directory_path() /
              ("nonoquest_text_grid_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder);
    GridDataLoader::SetStreamingAssetsFolder(_folder.string());
  }
  void TearDown() override {
    GridDataLoader::Reset();
    std::filesystem::remove_all(_folder);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(_folder / name, std::ios::binary) << text;
  }
  std::filesystem::path _folder;
};

TEST_F(GridDataLoaderText, FirstGridLineIsTheBottomRow) {
  Write("coin.txt",
        "title\nauthor\n5 5\nrows\n"
        "C C C C C\n. C . C .\n. . C . .\n. . . . .\nC . . . C\n");
  PuzzleLogCapture log;
  const GridData grid = GridDataLoader::Load("coin.txt");
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(RowsOf(grid), (std::vector<std::string>{"#...#", ".....", "..#..", ".#.#.", "#####"}));
}

TEST_F(GridDataLoaderText, CrlfAndSpacesAtTheEndsAreAccepted) {
  // Two spaces in a row make an empty piece: an empty cell.
  Write("crlf.txt", "a\r\nb\r\n3 2\r\nc\r\n  C  C  \r\n. C .\r\n");
  PuzzleLogCapture log;
  EXPECT_EQ(RowsOf(GridDataLoader::Load("crlf.txt")), (std::vector<std::string>{".#.", "#.#"}));
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(GridDataLoaderText, FormatErrorsLogInvalidFormatAndKeepWhatWasRead) {
  struct Case {
    const char* text;
    bool allocated;
    std::vector<std::string> rows;  // when allocated
  };
  const Case cases[] = {
      // Six pieces on the second grid line: the first line and that line stay set.
      {"\n\n5 5\n\nC C C C C\nC . C . C C\n. . . . .\n", true, {".....", ".....", ".....", "#.#.#", "#####"}},
      {"\n\n5 5 5\n\n", false, {}},
      {"\n\n5\n\n", false, {}},
      {"\n\n5 x\n\n", false, {}},
      {"\n\n5 5x\n\n", false, {}},
      {"\n\n0 5\n\n", false, {}},
      {"\n\n-4 5\n\n", false, {}},
      {"\n\n33 5\n\n", false, {}},
      {"\n\n99999999999 5\n\n", false, {}},
      {"only\ntwo lines\n", false, {}},
      {"\n\n2 3\n\nC C\n", true, {"..", "..", "##"}},  // the file ends before the last rows
  };
  for (const Case& c : cases) {
    Write("bad.txt", c.text);
    PuzzleLogCapture log;
    const GridData grid = GridDataLoader::Load("bad.txt");
    ASSERT_EQ(log.errors, std::vector<std::string>{"Invalid format"}) << c.text;
    EXPECT_EQ(grid.IsAllocated(), c.allocated) << c.text;
    if (c.allocated) {
      EXPECT_EQ(RowsOf(grid), c.rows) << c.text;
    }
  }
}

TEST_F(GridDataLoaderText, MissingFilesAndPathsOutsideTheFolderAreRefused) {
  for (const char* path : {"absent.txt", "../escape.txt", "/etc/passwd", "a\\b.txt", ""}) {
    PuzzleLogCapture log;
    EXPECT_FALSE(GridDataLoader::Load(std::string(path)).IsAllocated()) << path;
    EXPECT_EQ(log.errors.size(), 1u) << path;
  }
}

TEST(TextGrid, WriteThenReadGivesTheSameGrid) {
  const GridData grid = test::GridOf({"#..#", ".##.", "#.##"});
  GridData back;
  TextGridError error;
  ASSERT_TRUE(ReadTextGrid(WriteTextGrid(grid), back, error)) << error.what;
  EXPECT_EQ(back, grid);
}

TEST(TextGrid, ErrorsNameTheLine) {
  GridData grid;
  TextGridError error;
  EXPECT_FALSE(ReadTextGrid("\n\n3 2\n\nC C C\nC C\n", grid, error));
  EXPECT_EQ(error.line, 6);
  EXPECT_FALSE(ReadTextGrid("\n\n3 two\n", grid, error));
  EXPECT_EQ(error.line, 3);
}

TEST(ParseInteger, WholeDecimalNumbersOnly) {
  int n = 0;
  EXPECT_TRUE(ParseInteger(" 12 ", n));
  EXPECT_EQ(n, 12);
  EXPECT_TRUE(ParseInteger("-3", n));
  EXPECT_EQ(n, -3);
  EXPECT_TRUE(ParseInteger("+7", n));
  EXPECT_EQ(n, 7);
  for (const char* bad : {"", " ", "5x", "x5", "1.5", "++1", "99999999999", "0x10"})
    EXPECT_FALSE(ParseInteger(bad, n)) << bad;
}

}  // namespace
}  // namespace puzzle
