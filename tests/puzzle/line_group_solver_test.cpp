#include "puzzle/line_group_solver.h"

#include <gtest/gtest.h>

#include "puzzle_test_helpers.h"

namespace puzzle {
namespace {

using test::MaskOf;

struct LineCase {
  std::vector<int> clue;
  const char* cells;  // F filled, E empty, '.' unknown; its length is the line's
  int groupIndex;
  LineGroup group;
  bool finished;
};

// F = established filled, E = established empty, dot = not established.
const LineCase kCases[] = {
    {{1, 1}, "F....", 0, {0, 1}, true},   // nothing filled may stand before the first group
    {{1, 1}, "..F..", 0, {2, 1}, false},  // the filled cell could be the second group
    {{1, 1}, "E.F..", 0, {2, 1}, true},   // a first group at cell 1 would touch cell 2
    {{1, 1}, "..F.F", 0, {2, 1}, true},   {{1, 1}, "..F.F", 1, {4, 1}, true},
    {{1, 1}, ".F...", 0, {1, 1}, true},  // the second group cannot start before cell 2
    {{1, 1}, "...F.", 1, {3, 1}, true},  // the first group's largest start is 2
    {{2, 2}, "FF...", 0, {0, 2}, true},   {{3}, ".FFF.", 0, {1, 3}, true},
    {{5}, "FFFFF", 0, {0, 5}, true},      {{3, 3}, "......", 0, {0, 3}, false},  // 3 + 1 + 3 cells do not fit in 6
    {{}, ".....", 0, {0, 1}, false},                                             // no clue at all
    {{1, 1}, "FEF", 0, {0, 1}, true},     {{1, 1}, "FEF", 1, {2, 1}, true},
    {{1, 1}, "FEF", 0, {2, 1}, false},                                     // right place, wrong clue position
    {{1, 1}, "FEF", 0, {0, 2}, false},                                     // the tested length is not the clue's
    {{2}, "FF", 0, {0, 2}, true},         {{2}, "F.F", 0, {0, 2}, false},  // contradictory: no placement at all
    {{1}, "F", 0, {0, 1}, true},  // a placement exists only with the cell filled
    {{1}, "E", 0, {0, 1}, false},         {{1, 2}, "F.FF..", 1, {2, 2}, true},
    {{1, 2}, "..FF..", 1, {2, 2}, true},                                      // a one cannot cover two touching cells
    {{1, 2}, "..F...", 1, {2, 2}, false},                                     // cell 2 may be the first group
    {{2, 1}, "..FF..", 0, {2, 2}, true},                                      // a two is never the second group
    {{1, 1}, "F.F", -1, {1, 1}, true},                                        // -1: forced absent, a placement exists
    {{1, 1}, "F.F", -1, {0, 1}, false},   {{1, 1}, "F.F", 2, {0, 1}, false},  // past the clue
};

TEST(LineGroupSolver, LineExamplesBothWays) {
  LineGroupSolver solver;
  for (const LineCase& c : kCases) {
    const int length = static_cast<int>(std::string(c.cells).size());
    const PlayerLineMask mask = MaskOf(c.cells);
    EXPECT_EQ(solver.IsGroupFinished(c.group, c.groupIndex, length, c.clue, mask), c.finished)
        << c.cells << " group " << c.groupIndex << " at " << c.group.index;
    EXPECT_EQ(solver.IsGroupFinishedByEnumeration(c.group, c.groupIndex, length, c.clue, mask), c.finished)
        << c.cells << " group " << c.groupIndex << " at " << c.group.index << " (enumeration)";
  }
}

TEST(LineGroupSolver, ComputeMaxIndicesPacksLaterGroupsRight) {
  std::vector<int> result{99};
  LineGroupSolver::ComputeMaxIndices({2, 1, 3}, 10, result);
  EXPECT_EQ(result, (std::vector<int>{99, 2, 5, 7}));  // appended
}

TEST(LineGroupSolver, ClueThatCannotFitIsRejectedWithoutEnumerating) {
  LineGroupSolver solver;
  int placements = 0;
  EXPECT_FALSE(solver.Enumerate(6, {3, 3}, {}, [&](const std::vector<LineGroup>&) { return ++placements, true; }));
  EXPECT_EQ(placements, 0);
  EXPECT_FALSE(solver.Enumerate(5, {}, {}, [&](const std::vector<LineGroup>&) { return ++placements, true; }));
  EXPECT_EQ(placements, 0);
}

TEST(LineGroupSolver, EnumerationVisitsEveryCompatiblePlacementInOrder) {
  LineGroupSolver solver;
  std::vector<std::string> seen;
  const int length = 5;
  EXPECT_TRUE(solver.Enumerate(length, {1, 1}, MaskOf("...E."), [&](const std::vector<LineGroup>& c) {
    seen.push_back(LineGroupSolver::FormatCombinaison(c, length));
    return true;
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"|X|_|X|_|_|", "|X|_|_|_|X|", "|_|X|_|_|X|", "|_|_|X|_|X|"}));

  // A handler returning false stops the whole enumeration at once.
  int calls = 0;
  EXPECT_FALSE(solver.Enumerate(length, {1, 1}, {}, [&](const std::vector<LineGroup>&) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
}

TEST(LineGroupSolver, PrintCombinaisonLogsOneLine) {
  test::PuzzleLogCapture log;
  LineGroupSolver::PrintCombinaison({LineGroup(0, 2), LineGroup(3, 1)}, 5);
  EXPECT_EQ(log.infos, std::vector<std::string>{"|X|X|_|X|_|"});
  EXPECT_TRUE(LineGroupSolver::AnyGroupContains({LineGroup(3, 2)}, 4));
  EXPECT_FALSE(LineGroupSolver::AnyGroupContains({LineGroup(3, 2)}, 5));
}

TEST(LineGroupSolver, InputsOutsideTheModelKeepTheEnumerationsAnswer) {
  LineGroupSolver solver;
  // A zero-length group and a 40-cell line are not game inputs; both checks still agree.
  struct Case {
    std::vector<int> clue;
    int length;
    PlayerLineMask mask;
    LineGroup group;
    int index;
  };
  const Case cases[] = {
      {{0, 1}, 4, MaskOf("F..."), {0, 0}, 0},
      {{1}, 40, MaskOf("F"), {0, 1}, 0},
      {{-1, 2}, 3, MaskOf(".FF"), {1, 2}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(solver.IsGroupFinished(c.group, c.index, c.length, c.clue, c.mask),
              solver.IsGroupFinishedByEnumeration(c.group, c.index, c.length, c.clue, c.mask));
}

}  // namespace
}  // namespace puzzle
