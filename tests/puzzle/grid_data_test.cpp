#include "puzzle/grid_data.h"

#include <gtest/gtest.h>

#include "base/list_pool.h"
#include "puzzle/grid_size.h"
#include "puzzle_test_helpers.h"

namespace puzzle {
namespace {

using test::GridOf;

TEST(Range, CountContainsAndEquality) {
  const Range r(3, 5);
  EXPECT_EQ(r.Count(), 2);
  EXPECT_FALSE(r.Contains(2));
  EXPECT_TRUE(r.Contains(3));
  EXPECT_TRUE(r.Contains(4));
  EXPECT_FALSE(r.Contains(5));
  EXPECT_EQ(r, Range(3, 5));
  EXPECT_NE(r, Range(3, 4));
  EXPECT_NE(r, Range(2, 5));
}

TEST(GridData, AllocGivesEmptyCellsAndFinishedLists) {
  GridData grid;
  grid.Alloc(4, 3);
  EXPECT_EQ(grid.Size(), Int2(4, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_FALSE(grid.IsGoodCell(x, y));
  for (int y = 0; y < 3; ++y) EXPECT_TRUE(grid.FinishedHorizontalGroups(y).empty());
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(grid.FinishedVerticalGroups(x).empty());
  // Outside the grid: never a filled cell, never a crash.
  EXPECT_FALSE(grid.IsGoodCell(-1, 0));
  EXPECT_FALSE(grid.IsGoodCell(4, 0));
  EXPECT_FALSE(grid.IsGoodCell(0, 3));
}

TEST(GridData, GroupsOfRowsAndColumns) {
  // Bottom row (y = 0): filled, filled, empty, filled. Middle row full, top row empty.
  const GridData grid = GridOf({"....", "####", "##.#"});
  std::vector<Range> groups{Range(9, 9)};
  grid.GetHorizontalGroups(0, groups);
  EXPECT_EQ(groups, (std::vector<Range>{Range(0, 2), Range(3, 4)}));
  grid.GetHorizontalGroups(1, groups);
  EXPECT_EQ(groups, (std::vector<Range>{Range(0, 4)}));
  grid.GetHorizontalGroups(2, groups);
  EXPECT_TRUE(groups.empty());
  // Columns count y upwards: column 2 holds only the middle cell, column 0 the two lower ones.
  grid.GetVerticalGroups(2, groups);
  EXPECT_EQ(groups, (std::vector<Range>{Range(1, 2)}));
  grid.GetVerticalGroups(0, groups);
  EXPECT_EQ(groups, (std::vector<Range>{Range(0, 2)}));
  grid.GetHorizontalGroups(7, groups);
  EXPECT_TRUE(groups.empty());
}

TEST(GridData, FindGroupOfACell) {
  const GridData grid = GridOf({"##.#"});
  Range found(7, 7);
  EXPECT_EQ(grid.FindHorizontalGroup(3, 0, found), 1);
  EXPECT_EQ(found, Range(3, 4));
  EXPECT_EQ(grid.FindHorizontalGroup(1, 0, found), 0);
  EXPECT_EQ(found, Range(0, 2));
  EXPECT_EQ(grid.FindHorizontalGroup(2, 0, found), -1);
  EXPECT_EQ(found, Range(0, 0));
  EXPECT_EQ(grid.FindVerticalGroup(3, 0, found), 0);
  EXPECT_EQ(found, Range(0, 1));
  found = Range(5, 6);
  EXPECT_EQ(grid.FindVerticalGroup(2, 0, found), -1);
  EXPECT_EQ(found, Range(0, 0));
}

TEST(GridData, FinishedGroupsAreRecordedOnceAndFinishTheLine) {
  GridData grid = GridOf({"....", "##.#"});
  // The empty top row is finished from the start and is not a line to find.
  EXPECT_TRUE(grid.IsHorizontalLineFinished(1));
  EXPECT_FALSE(grid.IsHorizontalLineFinished(0));
  EXPECT_EQ(grid.GetLineToFindCount(), 1 + 3);  // the bottom row and columns 0, 1 and 3

  grid.SetHorizontalGroupFinished(0, Range(0, 2));
  grid.SetHorizontalGroupFinished(0, Range(0, 2));
  EXPECT_EQ(grid.FinishedHorizontalGroups(0).size(), 1u);
  EXPECT_TRUE(grid.IsHorizontalGroupFinished(0, Range(0, 2)));
  EXPECT_FALSE(grid.IsHorizontalGroupFinished(0, Range(3, 4)));
  EXPECT_FALSE(grid.IsHorizontalLineFinished(0));

  grid.SetHorizontalGroupFinished(0, Range(3, 4));
  EXPECT_TRUE(grid.IsHorizontalLineFinished(0));
  EXPECT_EQ(grid.FinishedHorizontalGroups(0), (std::vector<Range>{Range(0, 2), Range(3, 4)}));

  EXPECT_FALSE(grid.IsVerticalLineFinished(3));
  grid.SetVerticalGroupFinished(3, Range(0, 1));
  EXPECT_TRUE(grid.IsVerticalGroupFinished(3, Range(0, 1)));
  EXPECT_TRUE(grid.IsVerticalLineFinished(3));
  EXPECT_TRUE(grid.IsVerticalLineFinished(2));  // no group at all

  // Lines outside the grid are ignored rather than written out of bounds.
  grid.SetHorizontalGroupFinished(5, Range(0, 1));
  grid.SetVerticalGroupFinished(-1, Range(0, 1));
  EXPECT_FALSE(grid.IsHorizontalGroupFinished(5, Range(0, 1)));
}

TEST(GridData, QueriesBorrowFromThePoolAndGiveBack) {
  Zuvo::ListPool<Range>::Reset();
  const GridData grid = GridOf({"#.#", "###"});
  Range found;
  grid.FindHorizontalGroup(0, 0, found);
  const size_t spares = Zuvo::ListPool<Range>::SpareCount();
  EXPECT_EQ(spares, 1u);
  grid.FindVerticalGroup(2, 1, found);
  grid.IsHorizontalLineFinished(0);
  grid.IsVerticalLineFinished(1);
  grid.GetLineToFindCount();
  EXPECT_EQ(Zuvo::ListPool<Range>::SpareCount(), spares);  // the same list, reused each time
}

TEST(GridSize, FirstEntryOfTheSizeOrZeroValues) {
  GridSize table;
  GridSize::Value five;
  five.size = Int2(5, 5);
  five.gridWidth = 7.5f;
  five.filledSprite = "grid5_filled";
  GridSize::Value shadowed = five;
  shadowed.gridWidth = 1;
  table.values = {five, shadowed};
  EXPECT_EQ(table.GetSizeValues(Int2(5, 5)).gridWidth, 7.5f);
  EXPECT_EQ(table.GetSizeValues(Int2(5, 5)).filledSprite, "grid5_filled");

  const GridSize::Value missing = table.GetSizeValues(Int2(10, 10));
  EXPECT_EQ(missing.size, Int2(0, 0));
  EXPECT_EQ(missing.gridWidth, 0);
  EXPECT_EQ(missing.separatorSize, 0);
  EXPECT_TRUE(missing.frameSprite.empty());
  EXPECT_TRUE(missing.filledSprite.empty());
  EXPECT_FALSE(table.HasSize(Int2(10, 10)));
  EXPECT_EQ(GridSize::compactScreenRatioScale, 0.75f);
  EXPECT_EQ(GridSize::compactScreenRatioScale2, 0.9f);
}

}  // namespace
}  // namespace puzzle
