#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level_board.h"

using engine::Int2;

namespace {
class RecordingView : public BoardView {
 public:
  void RevealCell(int, int, CellStatus) override {}
  void RevealHorizontalGroup(int y, int g) override { greyedRows.push_back({g, y}); }
  void RevealVerticalGroup(int x, int g) override { greyedColumns.push_back({x, g}); }
  void ShowLineCompleted(bool isRow, int i) override {
    completed.push_back((isRow ? "row " : "column ") + std::to_string(i));
  }
  std::vector<std::string> completed;  // the flashes asked for
  std::vector<Int2> greyedRows;        // (group, row)
  std::vector<Int2> greyedColumns;     // (column, group)
};

class RecordingHandler : public LevelBoardHandler {
 public:
  bool IsItemInUse() const override { return itemInUse; }
  void CancelItemUse() override { ++cancels; }
  void UseTargettedItem(Int2) override { ++uses; }
  void OnMistake(Int2 c) override { mistakes.push_back(c); }
  void DamageMonster(int lines) override { damage.push_back(lines); }
  void CollectDropOnLine(bool isRow, int i) override {
    drops.push_back((isRow ? "row " : "column ") + std::to_string(i));
  }
  void PlaySound(const char* name) override { sounds.push_back(name); }
  bool IsAutoFillOn() const override { return autoFill; }

  bool itemInUse = false, autoFill = false;
  int cancels = 0, uses = 0;
  std::vector<Int2> mistakes;
  std::vector<int> damage;
  std::vector<std::string> drops, sounds;
};

// Rows given top row first, as they read; '#' is a cell of the picture.
puzzle::GridData Grid(std::vector<std::string> rows) {
  puzzle::GridData g;
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  g.Alloc(w, h);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) g.SetCell(x, h - 1 - r, rows[static_cast<size_t>(r)][static_cast<size_t>(x)] == '#');
  return g;
}

class LevelBoardTest : public testing::Test {
 protected:
  void Use(std::vector<std::string> rows) {
    grid = Grid(std::move(rows));
    board.Reset(&grid, &view, &handler);
  }
  bool Fill(int x, int y, bool first = true) { return board.SelectCell({x, y}, SelectorInteraction::OK, first); }
  bool Cross(int x, int y, bool first = true) { return board.SelectCell({x, y}, SelectorInteraction::Cancel, first); }

  puzzle::GridData grid;
  RecordingView view;
  RecordingHandler handler;
  LevelBoard board;
};
}  // namespace

TEST_F(LevelBoardTest, InteractionsDependOnTheCellAndTheInput) {
  Use({"#.", ".."});
  Fill(0, 1);
  Cross(1, 1);
  Fill(0, 0);  // a mistake: locked cross
  struct Case {
    Int2 cell;
    SelectorInteraction input;
    GridInteraction expected;
  } cases[] = {
      {{0, 1}, SelectorInteraction::OK, GridInteraction::FillBlank},  // on a fill: does nothing later
      {{0, 1}, SelectorInteraction::Cancel, GridInteraction::CrossBlank},
      {{1, 1}, SelectorInteraction::OK, GridInteraction::ClearCross},
      {{1, 1}, SelectorInteraction::Cancel, GridInteraction::ClearCross},
      {{0, 0}, SelectorInteraction::OK, GridInteraction::None},
      {{0, 0}, SelectorInteraction::Cancel, GridInteraction::None},
      {{1, 0}, SelectorInteraction::Select, GridInteraction::FillBlank},  // a touch in fill mode fills
      {{1, 0}, SelectorInteraction::None, GridInteraction::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(board.GetGridInteraction(c.cell, c.input), c.expected) << c.cell.x << "," << c.cell.y;

  handler.sounds.clear();
  EXPECT_FALSE(Fill(0, 1));
  EXPECT_FALSE(Cross(0, 1));
  EXPECT_EQ(board.GetStatus(0, 1), CellStatus::Filled);
  EXPECT_TRUE(handler.sounds.empty());  // nothing happened, so nothing sounds
}

TEST_F(LevelBoardTest, AStrokeKeepsTheActionOfItsFirstCell) {
  Use({"....."});
  Cross(1, 0);
  Cross(3, 0);
  // A stroke begun with the fill input on a cross clears crosses only.
  board.SelectCell({1, 0}, SelectorInteraction::OK, true);
  for (int x = 2; x <= 4; ++x) board.SelectCell({x, 0}, SelectorInteraction::OK, false);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(board.GetStatus(x, 0), CellStatus::Blank) << x;
}

TEST_F(LevelBoardTest, AWrongFillLocksTheCellCostsAMistakeAndStopsTheStrokeForTheFrame) {
  Use({"##.##"});
  EXPECT_FALSE(Fill(0, 0));
  EXPECT_FALSE(Fill(1, 0, false));
  EXPECT_TRUE(Fill(2, 0, false));  // outside the picture
  EXPECT_EQ(board.GetStatus(2, 0), CellStatus::CrossedLocked);
  ASSERT_EQ(handler.mistakes.size(), 1u);
  EXPECT_EQ(handler.mistakes[0], (Int2{2, 0}));
  EXPECT_EQ(board.GetStatus(0, 0), CellStatus::Filled);  // earlier fills stay
  EXPECT_FALSE(Fill(3, 0, false));                       // a later frame goes on filling
  EXPECT_EQ(board.GetStatus(3, 0), CellStatus::Filled);
}

TEST_F(LevelBoardTest, WithAnItemWaitingFillOrAPointerPressUsesItAndCrossCancelsIt) {
  Use({"#."});
  handler.itemInUse = true;
  EXPECT_TRUE(board.SelectCell({1, 0}, SelectorInteraction::Select, true));  // a mouse click aims too
  EXPECT_EQ(handler.uses, 1);
  EXPECT_TRUE(Fill(1, 0));
  EXPECT_EQ(handler.uses, 2);
  EXPECT_TRUE(Cross(1, 0));
  EXPECT_EQ(handler.cancels, 1);
  EXPECT_EQ(board.GetStatus(1, 0), CellStatus::Blank);
}

TEST_F(LevelBoardTest, OneFillCompletingARowAndAColumnCountsTwoLinesOnce) {
  Use({"##", "##"});
  Fill(0, 0);
  Fill(1, 1);
  EXPECT_EQ(handler.damage, (std::vector<int>{0, 0}));
  Fill(1, 0);  // the last cell of row 0 and of column 1
  EXPECT_EQ(handler.damage.back(), 2);
  EXPECT_EQ(handler.drops, (std::vector<std::string>{"row 0", "column 1"}));
  // Each completed line is shown once, when it completes.
  EXPECT_EQ(view.completed, (std::vector<std::string>{"row 0", "column 1"}));
  Fill(0, 1);
  EXPECT_EQ(view.completed, (std::vector<std::string>{"row 0", "column 1", "row 1", "column 0"}));
  EXPECT_EQ(handler.damage.back(), 2);
  EXPECT_TRUE(board.RowsToComplete().empty());
  EXPECT_TRUE(board.ColumnsToComplete().empty());
}

TEST_F(LevelBoardTest, CluesSettleOnlyWhenTheMarksProveThePlace) {
  // Row 1 has clue 1 1 with its cells at 2 and 4; the full row below keeps every column open.
  Use({"..#.#", "#####"});
  Fill(2, 1);
  EXPECT_TRUE(view.greyedRows.empty());  // cell 2 could still be the second group
  Fill(4, 1);
  EXPECT_EQ(view.greyedRows, (std::vector<Int2>{{0, 1}, {1, 1}}));
}

TEST_F(LevelBoardTest, ALockedCrossSettlesAGroupAndAPlayersCrossDoesNot) {
  // Clue 1 1 on ". . F . ." needs cell 0 established empty (the mistake there) to settle group 0.
  Use({"..#.#", "#....", "#....", "#...."});
  Cross(0, 3);  // the player's cross on cell 0 of the top row proves nothing
  Fill(2, 3);
  EXPECT_TRUE(view.greyedRows.empty());
  Cross(0, 3);  // clear it again
  Fill(0, 3);   // wrong: a locked cross, established empty
  EXPECT_FALSE(view.greyedRows.empty());
  EXPECT_EQ(view.greyedRows[0], (Int2{0, 3}));
}

TEST_F(LevelBoardTest, AutoFillLocksTheRestOfACompletedLineAndOffLeavesItKnown) {
  for (bool autoFill : {true, false}) {
    Use({"#.#..", "....."});
    handler.autoFill = autoFill;
    Cross(1, 1);  // a right cross
    Fill(0, 1);
    Fill(2, 1);  // completes the top row
    EXPECT_EQ(board.GetStatus(1, 1), autoFill ? CellStatus::CrossedLocked : CellStatus::Crossed);
    EXPECT_EQ(board.GetStatus(3, 1), autoFill ? CellStatus::CrossedLocked : CellStatus::Blank);
    EXPECT_TRUE(board.IsKnown(3, 1));
  }
}

TEST_F(LevelBoardTest, AutoFillOfOneLineCanCompleteCrossingLines) {
  // Filling (0, 1) completes row 1; auto-fill then has nothing to fill there, but completing the
  // last row through the zone reveal counts each line once.
  Use({"#.", "##"});
  handler.autoFill = true;
  Fill(0, 0);
  Fill(1, 0);  // row 0 complete, column 1 complete
  Fill(0, 1);  // row 1 and column 0
  int total = 0;
  for (int d : handler.damage) total += d;
  EXPECT_EQ(total, grid.GetLineToFindCount());
}
