#include "puzzle/grid_solver.h"

#include <gtest/gtest.h>

#include <random>

#include "puzzle/line_placements.h"
#include "puzzle_test_helpers.h"

namespace puzzle {
namespace {

using test::GridOf;
using test::RowsOf;

TEST(Clues, FromGridReadsRowsTopDownAndColumnsTopDown) {
  const Clues clues = Clues::FromGrid(GridOf({"##.#", "....", ".#.."}));
  EXPECT_EQ(clues.width, 4);
  EXPECT_EQ(clues.height, 3);
  EXPECT_EQ(clues.rows, (std::vector<std::vector<int>>{{2, 1}, {}, {1}}));
  EXPECT_EQ(clues.columns, (std::vector<std::vector<int>>{{1}, {1, 1}, {}, {1}}));
  EXPECT_EQ(clues.Problem(), "");
  EXPECT_EQ(FormatClue({2, 1}), "2,1");
  EXPECT_EQ(FormatClue({}), "0");
}

TEST(Clues, ProblemsAreNamed) {
  Clues clues = Clues::FromGrid(GridOf({"#.", ".#"}));
  clues.rows[1] = {2, 1};
  EXPECT_NE(clues.Problem().find("row 2"), std::string::npos);
  clues = Clues::FromGrid(GridOf({"#.", ".#"}));
  clues.columns.pop_back();
  EXPECT_FALSE(clues.Problem().empty());
  clues.width = 40;
  EXPECT_FALSE(clues.Problem().empty());
}

TEST(LinePlacementsDeduce, SettlesWhatEveryPlacementAgreesOn) {
  struct Case {
    std::vector<int> clue;
    int length;
    const char* known;  // F, E or '.'
    bool feasible;
    const char* settled;  // '#' filled in every placement, '.' empty in every one, '?' open
  };
  const Case cases[] = {
      {{3}, 5, ".....", true, "??#??"},
      {{2, 2}, 5, ".....", true, "##.##"},
      {{}, 4, "....", true, "...."},
      {{1}, 4, "..F.", true, "..#."},
      {{1, 1}, 4, "E...", true, ".#.#"},
      {{2}, 3, "F.F", false, ""},
      {{1}, 3, "EEE", false, ""},
      {{4}, 3, "...", false, ""},
      {{1}, 1, ".", true, "#"},
  };
  for (const Case& c : cases) {
    const PlayerLineMask mask = test::MaskOf(c.known);
    const auto d = LinePlacements::Deduce(c.length, c.clue.data(), static_cast<int>(c.clue.size()),
                                          mask.filledCellsBits, mask.emptyCellsBits);
    ASSERT_EQ(d.feasible, c.feasible) << c.known;
    if (!c.feasible) continue;
    std::string settled;
    for (int i = 0; i < c.length; ++i) {
      const bool canFill = d.canBeFilled >> i & 1, canEmpty = d.canBeEmpty >> i & 1;
      settled += canFill && canEmpty ? '?' : canFill ? '#' : '.';
    }
    EXPECT_EQ(settled, c.settled) << c.known;
  }
}

TEST(GridSolver, LineSolvablePuzzleIsUniqueAndSolvedByLineLogic) {
  const std::vector<std::string> coin = {".###.", "#.#.#", "##.##", "#.#.#", ".###."};
  const SolveReport report = GridSolver::Solve(Clues::FromGrid(GridOf(coin)));
  EXPECT_EQ(report.status, SolveStatus::Unique);
  EXPECT_TRUE(report.lineSolvable);
  EXPECT_EQ(report.guesses, 0);
  EXPECT_GE(report.lineRounds, 1);
  EXPECT_EQ(report.difficulty, report.lineRounds);
  ASSERT_EQ(report.solutions.size(), 1u);
  EXPECT_EQ(RowsOf(report.solutions[0]), coin);

  GridData solved;
  EXPECT_TRUE(GridSolver::SolveByLineLogic(Clues::FromGrid(GridOf(coin)), &solved));
  EXPECT_EQ(RowsOf(solved), coin);
}

TEST(GridSolver, TwoDiagonalsHaveTwoSolutions) {
  const SolveReport report = GridSolver::Solve(Clues::FromGrid(GridOf({"#.", ".#"})));
  EXPECT_EQ(report.status, SolveStatus::Multiple);
  EXPECT_FALSE(report.lineSolvable);
  ASSERT_EQ(report.solutions.size(), 2u);
  EXPECT_NE(RowsOf(report.solutions[0]), RowsOf(report.solutions[1]));
  for (const GridData& s : report.solutions)
    EXPECT_EQ(Clues::FromGrid(s), Clues::FromGrid(GridOf({"#.", ".#"})));
  EXPECT_FALSE(GridSolver::SolveByLineLogic(Clues::FromGrid(GridOf({"#.", ".#"}))));
}

TEST(GridSolver, ContradictoryCluesHaveNoSolution) {
  Clues clues = Clues::FromGrid(GridOf({"##", ".."}));
  clues.columns = {{}, {}};  // the rows fill two cells, the columns none
  const SolveReport report = GridSolver::Solve(clues);
  EXPECT_EQ(report.status, SolveStatus::NoSolution);
  EXPECT_TRUE(report.solutions.empty());

  // Consistent per line and in total, yet no grid fits both directions.
  Clues subtle;
  subtle.width = subtle.height = 3;
  subtle.rows = {{1, 1}, {}, {}};
  subtle.columns = {{1}, {1}, {}};
  EXPECT_EQ(GridSolver::Solve(subtle).status, SolveStatus::NoSolution);
}

TEST(GridSolver, PuzzlesBeyondLineLogicAreStillDecided) {
  // Unique, but line logic alone stalls: the first needs probing, the second guesses.
  const std::vector<std::vector<std::string>> pictures = {
      {"###..", "...##", "...##", "..###", "###.."},
      {"#.#...#..#", ".#....#..#", "...##..##.", "####......", "#.#.....#.", "#.#.##..#.", ".#..##..##",
       "......##.#", ".....#....", "...##.#.#."},
  };
  for (const auto& picture : pictures) {
    const SolveReport report = GridSolver::Solve(Clues::FromGrid(GridOf(picture)));
    ASSERT_EQ(report.status, SolveStatus::Unique);
    EXPECT_FALSE(report.lineSolvable);
    EXPECT_GT(report.difficulty, report.lineRounds);
    EXPECT_EQ(RowsOf(report.solutions[0]), picture);
  }
}

TEST(GridSolver, RandomPuzzlesSolveToPicturesWithTheirClues) {
  std::mt19937 rng(7);
  int unique = 0, multiple = 0;
  for (int n = 0; n < 40; ++n) {
    const int w = std::uniform_int_distribution<int>(1, 12)(rng), h = std::uniform_int_distribution<int>(1, 12)(rng);
    GridData grid;
    grid.Alloc(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) grid.SetCell(x, y, rng() % 2);
    const Clues clues = Clues::FromGrid(grid);
    const SolveReport report = GridSolver::Solve(clues);
    ASSERT_NE(report.status, SolveStatus::NoSolution);
    ASSERT_NE(report.status, SolveStatus::Undecided);
    for (const GridData& s : report.solutions) EXPECT_EQ(Clues::FromGrid(s), clues);
    if (report.status == SolveStatus::Unique) {
      ++unique;
      EXPECT_EQ(report.solutions[0], grid);
    } else {
      ++multiple;
      ASSERT_EQ(report.solutions.size(), 2u);
      EXPECT_FALSE(report.solutions[0] == report.solutions[1]);
    }
  }
  EXPECT_GT(unique, 0);
  EXPECT_GT(multiple, 0);
}

TEST(GridSolver, TimeLimitGivesUndecided) {
  std::mt19937 rng(3);
  GridData grid;
  grid.Alloc(25, 25);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 25; ++x) grid.SetCell(x, y, rng() % 2);
  SolveOptions options;
  options.timeLimitSeconds = 0;
  const SolveReport report = GridSolver::Solve(Clues::FromGrid(grid), options);
  EXPECT_EQ(report.status, SolveStatus::Undecided);
}

}  // namespace
}  // namespace puzzle
