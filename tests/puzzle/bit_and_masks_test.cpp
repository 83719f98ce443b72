#include <gtest/gtest.h>

#include "puzzle/bit.h"
#include "puzzle/line_group.h"
#include "puzzle/player_cell_mask.h"
#include "puzzle/player_line_mask.h"

namespace puzzle {
namespace {

TEST(Bit, SetUnsetAndTest) {
  uint32_t v = 0;
  EXPECT_EQ(Bit::Set(v, 3), 8u);
  EXPECT_EQ(v, 0u);  // the value-returning form leaves its argument alone
  Bit::Set(&v, 3);
  Bit::Set(&v, 31);
  EXPECT_TRUE(Bit::IsSet(v, 3));
  EXPECT_TRUE(Bit::IsSet(v, 31));
  EXPECT_FALSE(Bit::IsSet(v, 4));
  Bit::Unset(&v, 3);
  EXPECT_EQ(v, 0x80000000u);
  Bit::SetAll(&v);
  EXPECT_EQ(v, 0xFFFFFFFFu);
}

TEST(Bit, PositionsAreTakenModulo32) {
  EXPECT_EQ(Bit::Set(0u, 32), Bit::Set(0u, 0));
  EXPECT_EQ(Bit::Set(0u, 33), 2u);
  EXPECT_EQ(Bit::Set(0u, -1), 0x80000000u);
  uint32_t v = 1;
  EXPECT_TRUE(Bit::IsSet(v, 32));
  Bit::Unset(&v, 64);
  EXPECT_EQ(v, 0u);
}

TEST(Bit, IsRangeSet) {
  const uint32_t v = 0b0111'1100;
  EXPECT_TRUE(Bit::IsRangeSet(v, 2, 5));
  EXPECT_FALSE(Bit::IsRangeSet(v, 2, 6));
  EXPECT_FALSE(Bit::IsRangeSet(v, 1, 2));
  EXPECT_TRUE(Bit::IsRangeSet(v, 0, 0));
  EXPECT_TRUE(Bit::IsRangeSet(0u, 5, -2));
  EXPECT_TRUE(Bit::IsRangeSet(0xFFFFFFFFu, 30, 4));  // wraps to bits 30, 31, 0, 1
}

TEST(PlayerLineMask, EstablishedCells) {
  PlayerLineMask mask;
  mask.SetEmpty(1);
  mask.SetFilled(2);
  EXPECT_TRUE(mask.CellCanBeEmpty(0) && mask.CellCanBeFilled(0));
  EXPECT_FALSE(mask.IsKnown(0));
  EXPECT_TRUE(mask.CellCanBeEmpty(1));
  EXPECT_FALSE(mask.CellCanBeFilled(1));
  EXPECT_FALSE(mask.CellCanBeEmpty(2));
  EXPECT_TRUE(mask.CellCanBeFilled(2));
  EXPECT_TRUE(mask.IsKnown(1) && mask.IsKnown(2));

  PlayerCellMask cell;
  mask.Set(3, cell);  // unknown: nothing
  EXPECT_FALSE(mask.IsKnown(3));
  cell.SetKnownAsFilled();
  mask.Set(3, cell);
  EXPECT_FALSE(mask.CellCanBeEmpty(3));
  cell.SetKnownAsEmpty();  // both: empty wins
  mask.Set(4, cell);
  EXPECT_FALSE(mask.CellCanBeFilled(4));
  EXPECT_TRUE(mask.CellCanBeEmpty(4));

  mask.Reset();
  EXPECT_EQ(mask, PlayerLineMask{});
}

TEST(PlayerCellMask, Knowledge) {
  PlayerCellMask cell;
  EXPECT_FALSE(cell.IsKnown());
  cell.SetKnownAsEmpty();
  EXPECT_TRUE(cell.IsKnownAsEmpty() && cell.IsKnown() && !cell.IsKnownAsFilled());
  cell.Clear();
  EXPECT_FALSE(cell.IsKnown());
}

TEST(LineGroup, ContainsAndEquality) {
  const LineGroup g(2, 3);
  EXPECT_FALSE(g.Contains(1));
  EXPECT_TRUE(g.Contains(2) && g.Contains(4));
  EXPECT_FALSE(g.Contains(5));
  EXPECT_EQ(g, LineGroup(2, 3));
  EXPECT_NE(g, LineGroup(2, 2));
}

}  // namespace
}  // namespace puzzle
