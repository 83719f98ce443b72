#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "balance_level.h"
#include "balance_run.h"
#include "model_try.h"
#include "picture_report.h"
#include "reasoning_player.h"

namespace {
using balance::BalanceLevel;
using balance::BalanceRules;
using balance::PlayerProfile;

// A 5x5 ring with a dot in the middle: every row and column has something to find.
puzzle::GridData Ring() {
  puzzle::GridData grid;
  grid.Alloc(5, 5);
  for (int i = 0; i < 5; ++i) {
    grid.SetCell(i, 0, true);
    grid.SetCell(i, 4, true);
    grid.SetCell(0, i, true);
    grid.SetCell(4, i, true);
  }
  grid.SetCell(2, 2, true);
  return grid;
}

BalanceLevel Chest() {
  BalanceLevel level;
  level.name = "5x5_test";
  level.picture = Ring();
  level.content.levelDesign = "Levels/5x5_test/picture";
  level.content.chestGoldMax = 20;
  return level;
}

BalanceLevel OneMonster(float attackTimer) {
  BalanceLevel level = Chest();
  level.content.monsterPrefab[0] = "monster_test";
  level.content.attackTimer[0] = attackTimer;
  return level;
}

BalanceRules Rules() {
  BalanceRules rules;
  nlohmann::ordered_json drops = {
      {"biomeDrops", {{{"biomeID", "Village"}, {"items", {{{"itemID", 2}, {"weight", 1}}}}}}}};
  rules.drops.ReadFrom(drops, "test");
  return rules;
}

bool Same(const balance::TryResult& a, const balance::TryResult& b) {
  return a.won == b.won && a.seconds == b.seconds && a.mistakes == b.mistakes && a.lifeLost == b.lifeLost &&
         a.goldLost == b.goldLost && a.itemsUsed == b.itemsUsed && a.drops == b.drops && a.collected == b.collected;
}
}  // namespace

TEST(ReasoningPlayer, SettlesEveryCellOnceInTheReportsSweeps) {
  const puzzle::GridData grid = Ring();
  balance::ReasoningPlayer player(grid);
  std::set<std::pair<int, int>> seen;
  balance::ReasoningStep step;
  while (player.NextStep(step)) {
    for (puzzle::Int2 c : step.filled) {
      EXPECT_TRUE(grid.IsGoodCell(c.x, c.y));
      EXPECT_TRUE(seen.insert({c.x, c.y}).second);
    }
    for (puzzle::Int2 c : step.empty) {
      EXPECT_FALSE(grid.IsGoodCell(c.x, c.y));
      EXPECT_TRUE(seen.insert({c.x, c.y}).second);
    }
  }
  EXPECT_TRUE(player.AllKnown());
  EXPECT_EQ(seen.size(), 25u);
  EXPECT_EQ(player.Sweeps(), puzzle_tool::MeasurePicture(grid).sweeps);
}

TEST(ReasoningPlayer, StopsWhereLineLogicStalls) {
  // Two filled cells on a diagonal: two solutions, nothing a single line settles.
  puzzle::GridData grid;
  grid.Alloc(2, 2);
  grid.SetCell(0, 0, true);
  grid.SetCell(1, 1, true);
  balance::ReasoningPlayer player(grid);
  balance::ReasoningStep step;
  EXPECT_FALSE(player.NextStep(step));
  EXPECT_FALSE(player.AllKnown());
}

TEST(ModelTry, SameSeedSameTryAndSeedsDiffer) {
  const BalanceLevel level = OneMonster(6);
  const BalanceRules rules = Rules();
  PlayerProfile profile;
  profile.mistakes = 4;
  std::set<float> times;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    const balance::TryResult a = balance::ModelTry(level, rules, profile, seed).Play();
    const balance::TryResult b = balance::ModelTry(level, rules, profile, seed).Play();
    EXPECT_TRUE(Same(a, b)) << "seed " << seed;
    times.insert(a.seconds);
  }
  EXPECT_GT(times.size(), 4u);
  // The whole run too: the figures of a level depend on the run's seed only.
  const balance::LevelFigures f1 = balance::RunLevel(level, rules, profile, 20, 7);
  const balance::LevelFigures f2 = balance::RunLevel(level, rules, profile, 20, 7);
  EXPECT_EQ(f1.winRate, f2.winRate);
  EXPECT_EQ(f1.medianSeconds, f2.medianSeconds);
  EXPECT_EQ(f1.mistakes, f2.mistakes);
}

TEST(ModelTry, KnownOutcomes) {
  const BalanceRules rules = Rules();
  PlayerProfile clumsy;
  clumsy.mistakes = 20;  // about ten wrong fills on a 5x5
  PlayerProfile slow;
  slow.pace = 5;
  slow.useItems = false;
  PlayerProfile careful;
  careful.mistakes = 0;

  // A chest cannot be lost: its mistakes cost gold.
  const balance::LevelFigures chest = balance::RunLevel(Chest(), rules, clumsy, 50, 1);
  EXPECT_EQ(chest.winRate, 1);
  EXPECT_GT(chest.mistakes, 3);
  EXPECT_GT(chest.goldLost, chest.mistakes);  // 1, 2, 3... gold each
  EXPECT_EQ(chest.lifeLost, 0);

  // A monster that strikes every second beats a slow player.
  const balance::LevelFigures quick = balance::RunLevel(OneMonster(1), rules, slow, 50, 1);
  EXPECT_EQ(quick.winRate, 0);
  EXPECT_GT(quick.lifeLost, 5);

  // One without a timer never hurts a player who makes no mistakes.
  const balance::LevelFigures idle = balance::RunLevel(OneMonster(0), rules, careful, 50, 1);
  EXPECT_EQ(idle.winRate, 1);
  EXPECT_EQ(idle.lifeLost, 0);
  EXPECT_EQ(idle.mistakes, 0);
}

TEST(ModelTry, LinesCompletedDealTheirDamage) {
  const BalanceLevel level = OneMonster(0);
  PlayerProfile careful;
  careful.mistakes = 0;
  const BalanceRules rules = Rules();
  balance::ModelTry play(level, rules, careful, 3);
  const balance::TryResult r = play.Play();
  ASSERT_TRUE(r.won);
  ASSERT_EQ(play.Fight().Monsters().size(), 1u);
  EXPECT_EQ(play.Fight().Monsters()[0].maxLife, 10);  // the ring's five rows and five columns
  EXPECT_TRUE(play.Fight().AllDead());
}
