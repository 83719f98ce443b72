#include "puzzle/grid_solver.h"

#include <gtest/gtest.h>

#include <random>

#include "puzzle/line_placements.h"
#include "puzzle/line_solver.h"
#include "puzzle/puzzle_limits.h"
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
  clues.width = kMaxPuzzleSide + 1;
  EXPECT_FALSE(clues.Problem().empty());
}

// The three ways a line is solved (one word, two words, byte tables) agree with the game's own
// line check on every random line: known-empty cells appended to a line change nothing about
// its first cells, so padding moves the same line onto the longer paths.
TEST(LineSolver, EveryLengthAgreesWithTheGamesLineCheck) {
  std::mt19937 rng(11);
  LineSolver solver;
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = std::uniform_int_distribution<int>(1, 32)(rng);
    std::vector<int> clue;
    for (int at = 0; at < n;) {
      const int gap = std::uniform_int_distribution<int>(at == 0 ? 0 : 1, 4)(rng),
                size = std::uniform_int_distribution<int>(1, 5)(rng);
      if (at + gap + size > n) break;
      clue.push_back(size);
      at += gap + size;
    }
    std::vector<uint8_t> cells(static_cast<size_t>(n));
    uint32_t filled = 0, empty = 0;
    for (int i = 0; i < n; ++i) {
      const int v = std::uniform_int_distribution<int>(0, 9)(rng);
      cells[static_cast<size_t>(i)] = v == 0 ? kCellFilled : v == 1 ? kCellEmpty : kCellUnknown;
      if (v == 0) filled |= 1u << i;
      if (v == 1) empty |= 1u << i;
    }
    const auto d = LinePlacements::Deduce(n, clue.data(), static_cast<int>(clue.size()), filled, empty);
    for (int padding : {0, 70, 168}) {
      std::vector<uint8_t> line = cells;
      line.resize(static_cast<size_t>(n + padding), kCellEmpty);
      ASSERT_EQ(solver.Solve(clue, line), d.feasible) << "length " << n << " padded by " << padding;
      if (!d.feasible) continue;
      for (int i = 0; i < n; ++i) {
        const bool canFill = d.canBeFilled >> i & 1, canEmpty = d.canBeEmpty >> i & 1;
        const uint8_t want = canFill && canEmpty ? kCellUnknown : canFill ? kCellFilled : kCellEmpty;
        ASSERT_EQ(line[static_cast<size_t>(i)], want) << "cell " << i << " of " << n << " padded by " << padding;
      }
    }
  }
}

// Small cases with the verdict each must give: rows top first, columns left first.
TEST(GridSolver, TrickySmallCasesGetTheirVerdicts) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<std::vector<int>> rows, columns;
    SolveStatus status;
  };
  const Case cases[] = {
      {"one filled cell", 1, 1, {{1}}, {{1}}, SolveStatus::Unique},
      {"one empty cell", 1, 1, {{}}, {{}}, SolveStatus::Unique},
      {"a full grid", 3, 2, {{3}, {3}}, {{2}, {2}, {2}}, SolveStatus::Unique},
      {"empty and full lines", 3, 3, {{3}, {}, {3}}, {{1, 1}, {1, 1}, {1, 1}}, SolveStatus::Unique},
      {"one row", 5, 1, {{2, 1}}, {{1}, {1}, {}, {1}, {}}, SolveStatus::Unique},
      {"one column", 1, 4, {{1}, {}, {1}, {1}}, {{1, 2}}, SolveStatus::Unique},
      {"a single cell where either of two fits", 2, 1, {{1}}, {{}, {}}, SolveStatus::NoSolution},
      {"rows and columns disagree on the count", 2, 2, {{2}, {2}}, {{1}, {1}}, SolveStatus::NoSolution},
      {"each line fits, the whole does not", 3, 3, {{1, 1}, {}, {}}, {{1}, {1}, {}}, SolveStatus::NoSolution},
      {"two diagonals", 2, 2, {{1}, {1}}, {{1}, {1}}, SolveStatus::Multiple},
      {"a permutation of four", 4, 4, {{1}, {1}, {1}, {1}}, {{1}, {1}, {1}, {1}}, SolveStatus::Multiple},
      {"a checkerboard swap in a big empty grid", 30, 30, {}, {}, SolveStatus::Multiple},
  };
  for (Case c : cases) {
    if (c.rows.empty()) {
      // Two 1s in the top row and two in the second, over the first two columns: the 2x2
      // diagonal swap inside an otherwise empty 30x30 grid.
      c.rows.assign(30, {});
      c.columns.assign(30, {});
      c.rows[0] = c.rows[1] = {1};
      c.columns[0] = c.columns[1] = {1};
    }
    Clues clues;
    clues.width = c.width;
    clues.height = c.height;
    clues.rows = c.rows;
    clues.columns = c.columns;
    ASSERT_EQ(clues.Problem(), "") << c.name;
    const SolveReport report = GridSolver::Solve(clues);
    EXPECT_EQ(report.status, c.status) << c.name;
    const size_t want = c.status == SolveStatus::Unique ? 1 : c.status == SolveStatus::Multiple ? 2 : 0;
    ASSERT_EQ(report.solutions.size(), want) << c.name;
    for (const GridData& s : report.solutions) EXPECT_EQ(Clues::FromGrid(s), clues) << c.name;
    if (want == 2) {
      EXPECT_FALSE(report.solutions[0] == report.solutions[1]) << c.name;
    }
  }
}

// Random grid, its clues, the solver: for every size from 1 to 60 (square and not), the answer
// fits the clues, and a unique answer is the grid itself.
TEST(GridSolver, RoundTripFromRandomGridsOfEverySizeToSixty) {
  std::mt19937 rng(60);
  for (int size = 1; size <= 60; ++size) {
    for (const auto& [w, h] : {std::pair{size, size}, std::pair{size, 61 - size}}) {
      GridData grid;
      grid.Alloc(w, h);
      std::bernoulli_distribution filled(0.65);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) grid.SetCell(x, y, filled(rng));
      const Clues clues = Clues::FromGrid(grid);
      const SolveReport report = GridSolver::Solve(clues);
      ASSERT_TRUE(report.status == SolveStatus::Unique || report.status == SolveStatus::Multiple)
          << w << "x" << h << ": " << StatusName(report.status);
      for (const GridData& s : report.solutions) EXPECT_EQ(Clues::FromGrid(s), clues) << w << "x" << h;
      if (report.status == SolveStatus::Unique)
        EXPECT_EQ(report.solutions[0], grid) << w << "x" << h;
      else
        EXPECT_FALSE(report.solutions[0] == report.solutions[1]) << w << "x" << h;
    }
  }
}

// A 200x200 puzzle, the largest the tool takes, that line logic solves.
TEST(GridSolver, LargestPuzzleIsSolved) {
  GridData grid;
  grid.Alloc(kMaxPuzzleSide, kMaxPuzzleSide);
  std::mt19937 rng(200);
  std::bernoulli_distribution filled(0.8);
  for (int y = 0; y < kMaxPuzzleSide; ++y)
    for (int x = 0; x < kMaxPuzzleSide; ++x) grid.SetCell(x, y, filled(rng));
  const SolveReport report = GridSolver::Solve(Clues::FromGrid(grid));
  ASSERT_EQ(report.status, SolveStatus::Unique);
  EXPECT_EQ(report.solutions[0], grid);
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
      {{3}, 5, ".....", true, "??#??"}, {{2, 2}, 5, ".....", true, "##.##"}, {{}, 4, "....", true, "...."},
      {{1}, 4, "..F.", true, "..#."},   {{1, 1}, 4, "E...", true, ".#.#"},   {{2}, 3, "F.F", false, ""},
      {{1}, 3, "EEE", false, ""},       {{4}, 3, "...", false, ""},          {{1}, 1, ".", true, "#"},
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
  for (const GridData& s : report.solutions) EXPECT_EQ(Clues::FromGrid(s), Clues::FromGrid(GridOf({"#.", ".#"})));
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
      {"#.#...#..#", ".#....#..#", "...##..##.", "####......", "#.#.....#.", "#.#.##..#.", ".#..##..##", "......##.#",
       ".....#....", "...##.#.#."},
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
