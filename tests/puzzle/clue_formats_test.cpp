#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "puzzle/non_format.h"
#include "puzzle/plain_clue_formats.h"
#include "puzzle_test_helpers.h"

namespace puzzle {
namespace {

using Reader = std::function<bool(std::string_view, ClueFile&, ClueFileError&)>;

const std::vector<std::vector<int>> kRows = {{1, 1}, {}, {3}};
const std::vector<std::vector<int>> kColumns = {{1, 1}, {1}, {1, 1}};

// The same 3x3 puzzle in each plain format, with Windows line ends and blank lines mixed in.
TEST(PlainClueFormats, EachFormatReadsTheSamePuzzle) {
  const std::pair<Reader, const char*> cases[] = {
      {ReadOlsak, "# Cup\r\n: rows\r\n1 1\r\n0\r\n\r\n3\r\n: columns\r\n1 1\r\n1\r\n1 1\r\n"},
      {ReadCwd, "3\r\n3\r\n1 1\r\n0\r\n3\r\n\r\n1 1\r\n1\r\n1  1\r\n"},
      {ReadNon, "rows\r\n1,1\r\n0\r\n3\r\n\r\ncolumns\r\n1 1\r\n1\r\n1,1\r\n"},
  };
  for (const auto& [read, text] : cases) {
    ClueFile file;
    ClueFileError error;
    ASSERT_TRUE(read(text, file, error)) << text << "\n" << error.line << ": " << error.what;
    EXPECT_EQ(file.clues.width, 3);
    EXPECT_EQ(file.clues.height, 3);
    EXPECT_EQ(file.clues.rows, kRows) << text;
    EXPECT_EQ(file.clues.columns, kColumns) << text;
  }
}

// Random clues of up to 200 a side survive writing and reading in each format.
TEST(PlainClueFormats, WriteThenReadGivesTheSameClues) {
  std::mt19937 rng(9);
  for (int size : {1, 7, 64, 200}) {
    GridData grid;
    grid.Alloc(size, size / 2 + 1);
    for (int y = 0; y < grid.Height(); ++y)
      for (int x = 0; x < grid.Width(); ++x) grid.SetCell(x, y, rng() % 3 == 0);
    const Clues clues = Clues::FromGrid(grid);
    const std::pair<Reader, std::string> cases[] = {
        {ReadOlsak, WriteOlsak(clues, "Noise")},
        {ReadCwd, WriteCwd(clues)},
        {ReadNon, WriteNon(clues, "Noise", &grid)},
    };
    for (const auto& [read, text] : cases) {
      ClueFile file;
      ClueFileError error;
      ASSERT_TRUE(read(text, file, error)) << error.line << ": " << error.what;
      EXPECT_EQ(file.clues, clues) << size;
    }
  }
}

TEST(PlainClueFormats, BadInputNamesTheLine) {
  struct Case {
    Reader read;
    const char* text;
    int line;
    const char* what;
  };
  const Case cases[] = {
      {ReadOlsak, "1\n: rows\n", 1, "a clue before the first ':' line"},
      {ReadOlsak, ": rows\n1\n: columns\n1\n: more\n", 5, "a third section"},
      {ReadOlsak, ": rows\n1\n: columns\n1 -2\n", 4, "\"-2\" is not a group length"},
      {ReadOlsak, ": rows\n1\n: columns\n0 1\n", 4, "0 stands alone"},
      {ReadOlsak, ": rows\n3\n: columns\n1\n", 0, "row 1 (3) needs more than its 1 cells"},
      {ReadOlsak, ": rows\n1\n", 0, "no column clues"},
      {ReadCwd, "two\n", 1, "the number of rows must be a whole number"},
      {ReadCwd, "1\n201\n", 2, "the number of columns 201 is outside 1 to 200"},
      {ReadCwd, "1\n1\n1\n1\n1\n", 5, "more clues than the 1 rows and 1 columns"},
      {ReadCwd, "1\n", 0, "the file ends before the numbers of rows and columns"},
      {ReadNon, "rows\n2\ncolumns\n1\n", 0, "row 1 (2) needs more than its 1 cells"},
      {ReadNon, "rows\n1\ncolumns\n1\n1,x\n", 5, "\"x\" is not a group length"},
      {ReadNon, "rows\n1\nwidth 2\n", 3, "width after a clue section"},
      {ReadNon, "columns\n2\nwidth 1\nheight 1\nrows\n1\n", 3, "width after a clue section"},
  };
  for (const Case& c : cases) {
    ClueFile file;
    ClueFileError error;
    ASSERT_FALSE(c.read(c.text, file, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text << " -> " << error.what;
    EXPECT_NE(error.what.find(c.what), std::string::npos) << c.text << " -> " << error.what;
  }
}

}  // namespace
}  // namespace puzzle
