#include "puzzle/non_format.h"

#include <gtest/gtest.h>

#include "puzzle_test_helpers.h"

namespace puzzle {
namespace {

const char* const kCoin =
    "catalogue \"nonoquest\"\r\n"
    "title \"Coin\"\r\n"
    "by \"someone\"\r\n"
    "width 3\r\n"
    "height 2\r\n"
    "\r\n"
    "rows\r\n"
    "1,1\r\n"
    "\r\n"
    "0\r\n"
    "columns\r\n"
    "1\r\n"
    "0\r\n"
    "1\r\n"
    "goal \"101000\"\r\n";

TEST(NonFormat, ReadsTheCommonLayout) {
  NonPuzzle puzzle;
  NonError error;
  ASSERT_TRUE(ReadNon(kCoin, puzzle, error)) << error.line << ": " << error.what;
  EXPECT_EQ(puzzle.title, "Coin");
  EXPECT_EQ(puzzle.clues.width, 3);
  EXPECT_EQ(puzzle.clues.height, 2);
  EXPECT_EQ(puzzle.clues.rows, (std::vector<std::vector<int>>{{1, 1}, {}}));
  EXPECT_EQ(puzzle.clues.columns, (std::vector<std::vector<int>>{{1}, {}, {1}}));
  ASSERT_TRUE(puzzle.hasGoal);
  EXPECT_EQ(test::RowsOf(puzzle.goal), (std::vector<std::string>{"#.#", "..."}));
}

TEST(NonFormat, WriteThenReadGivesTheSameClues) {
  const GridData grid = test::GridOf({"##.#", "....", ".###"});
  const Clues clues = Clues::FromGrid(grid);
  NonPuzzle back;
  NonError error;
  ASSERT_TRUE(ReadNon(WriteNon(clues, "A \"quoted\" title", &grid), back, error)) << error.what;
  EXPECT_EQ(back.clues, clues);
  EXPECT_EQ(back.goal, grid);
  EXPECT_EQ(back.title, "A quoted title");
}

TEST(NonFormat, BadFilesNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* mentions;
  };
  const Case cases[] = {
      {"width 2\nheight 1\nrows\n1\n", 0, "columns"},
      {"width 2\nrows\n1\n", 2, "height"},
      {"height 2\n", 0, "width"},
      {"width 2\nheight 1\ncolumns\n1\n1\n", 0, "rows"},
      {"width 2\nheight 2\nrows\n3\n0\ncolumns\n1\n1\n", 4, "needs more"},
      {"width 3\nheight 1\nrows\n1,1,1\ncolumns\n1\n1\n1\n", 4, "needs more"},
      {"width 99999\nheight 2\n", 1, "outside"},
      {"width 0\nheight 2\n", 1, "outside"},
      {"width -5\n", 1, "outside"},
      {"width 1000000000000\n", 1, "whole number"},
      {"width 2\nheight 2\nrows\n1\ncolumns\n", 5, "expected"},
      {"width 2\nheight 2\nrows\n1\n", 3, "lists 1"},
      {"width 2\nheight 1\nrows\n1x\ncolumns\n1\n0\n", 4, "\"1x\""},
      {"width 2\nheight 1\nrows\n0,1\ncolumns\n1\n0\n", 4, "0 stands alone"},
      {"width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"101\"\n", 8, "goal"},
      {"width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"1x\"\n", 8, "goal"},
      {"width 2\nwidth 3\n", 2, "twice"},
      {"3\n", 1, "outside"},
      {"", 0, "width"},
  };
  for (const Case& c : cases) {
    NonPuzzle puzzle;
    NonError error;
    EXPECT_FALSE(ReadNon(c.text, puzzle, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text << " -> " << error.what;
    EXPECT_NE(error.what.find(c.mentions), std::string::npos) << c.text << " -> " << error.what;
  }
}

}  // namespace
}  // namespace puzzle
