#include <gtest/gtest.h>

#include <vector>

#include "level/combat/opponents.h"

namespace {
std::vector<int> Lives(const Opponents& o) {
  std::vector<int> lives;
  for (const auto& m : o.Monsters()) lives.push_back(m.currentLife);
  return lives;
}
std::vector<int> Slots(const Opponents& o) {
  std::vector<int> slots;
  for (const auto& m : o.Monsters()) slots.push_back(m.slot);
  return slots;
}
Opponents Monsters(int lines, std::vector<MonsterStats> stats) {
  Opponents o;
  std::string error;
  EXPECT_TRUE(o.Setup(LevelKind::Monster, lines, stats, error)) << error;
  return o;
}
}  // namespace

TEST(Opponents, LivesSplitByWeightAndAddUpToTheLinesToFind) {
  struct Case {
    int lines;
    std::vector<int> weights;
    std::vector<int> lives;
  };
  const Case cases[] = {
      {20, {1, 1}, {10, 10}},       // truncate(0.5 * 18) + 1 each, nothing left over
      {7, {1, 1, 1}, {3, 2, 2}},    // truncate(4/3) + 1 each, the remainder to the front
      {10, {1}, {10}},              // a 5x5 with every line to find and one monster
      {30, {2, 1}, {20, 10}},       // 2 * 28 / 3 -> 18 + 1, 28 / 3 -> 9 + 1; the one left over to the front
      {3, {1, 1, 1}, {1, 1, 1}},    // as many lines as monsters: one each
      {12, {0, -3, 1}, {4, 4, 4}},  // weights below 1 count as 1
  };
  for (const Case& c : cases) {
    std::vector<MonsterStats> stats;
    for (int w : c.weights) stats.push_back({w, 10});
    const Opponents o = Monsters(c.lines, stats);
    EXPECT_EQ(Lives(o), c.lives) << c.lines << " lines";
    int sum = 0;
    for (const auto& m : o.Monsters()) sum += m.maxLife;
    EXPECT_EQ(sum, c.lines);
  }
}

TEST(Opponents, SetUpRefusesWhatCannotBeFought) {
  Opponents o;
  std::string error;
  EXPECT_FALSE(o.Setup(LevelKind::Monster, 2, {{1, 5}, {1, 5}, {1, 5}}, error));
  EXPECT_EQ(error, "the picture has 2 lines to find, fewer than its 3 monsters");
  EXPECT_FALSE(o.Setup(LevelKind::Monster, 10, {}, error));
  EXPECT_FALSE(o.Setup(LevelKind::Boss, 10, {{1, 5}, {1, 5}}, error));
  EXPECT_FALSE(o.Setup(LevelKind::Monster, 10, {{1, 5}, {1, 5}, {1, 5}, {1, 5}}, error));
  EXPECT_TRUE(o.Setup(LevelKind::Chest, 10, {}, error));
  EXPECT_TRUE(o.Monsters().empty());
  EXPECT_FALSE(o.Rotate(true));
}

TEST(Opponents, DamagePassesFromTheFrontToTheNextLivingMonster) {
  Opponents o = Monsters(7, {{1, 10}, {1, 10}, {1, 10}});  // lives 3, 2, 2
  std::vector<Opponents::Hit> hits;
  o.Damage(2, hits);
  EXPECT_EQ(Lives(o), (std::vector<int>{1, 2, 2}));
  hits.clear();
  o.Damage(2, hits);  // one line finishes the front, the second goes on
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].index, 0);
  EXPECT_EQ(hits[0].dealt, 1);
  EXPECT_TRUE(hits[0].died);
  EXPECT_EQ(hits[1].index, 1);
  EXPECT_EQ(hits[1].dealt, 1);
  EXPECT_FALSE(hits[1].died);
  EXPECT_EQ(Lives(o), (std::vector<int>{0, 1, 2}));
  hits.clear();
  o.Damage(1, hits);  // the dead front takes nothing
  EXPECT_EQ(Lives(o), (std::vector<int>{0, 0, 2}));
  hits.clear();
  o.Damage(5, hits);  // more than is left: only what the monsters have is dealt
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].dealt, 2);
  EXPECT_TRUE(o.AllDead());
  hits.clear();
  o.Damage(0, hits);
  EXPECT_TRUE(hits.empty());
}

TEST(Opponents, RotationRules) {
  // `setup` brings the row into shape first: K kills the first living monster (damage always
  // starts at the front), R and L rotate clockwise and counter-clockwise.
  struct Case {
    const char* what;
    int count;
    const char* setup;
    bool clockwise;
    bool moves;
    std::vector<int> slots;  // the order of places afterwards, by template slot
  };
  const Case cases[] = {
      {"three alive turn clockwise", 3, "", true, true, {2, 0, 1}},
      {"three alive turn counter-clockwise", 3, "", false, true, {1, 2, 0}},
      {"two alive with a dead front turn", 3, "K", false, true, {1, 2, 0}},
      {"two alive with the front alive swap", 3, "RKL", true, true, {1, 0, 2}},
      {"one alive with a living front stays", 3, "RKLLKR", true, false, {0, 1, 2}},
      {"one alive with a dead front swaps", 3, "KK", false, true, {2, 1, 0}},
      {"two monsters swap", 2, "", true, true, {1, 0}},
      {"one monster never moves", 1, "", true, false, {0}},
  };
  for (const Case& c : cases) {
    Opponents o = Monsters(10, std::vector<MonsterStats>(c.count, MonsterStats{1, 10}));
    for (const char* op = c.setup; *op; ++op) {
      std::vector<Opponents::Hit> hits;
      if (*op == 'K') o.Damage(o.Monsters()[o.Alive().front()].currentLife, hits);
      if (*op == 'R') o.Rotate(true);
      if (*op == 'L') o.Rotate(false);
    }
    EXPECT_EQ(o.Rotate(c.clockwise), c.moves) << c.what;
    EXPECT_EQ(Slots(o), c.slots) << c.what;
  }
}

TEST(Opponents, KillingTheFrontBringsALivingMonsterForward) {
  Opponents o = Monsters(7, {{1, 10}, {1, 10}, {1, 10}});
  std::vector<Opponents::Hit> hits;
  o.Damage(3, hits);  // the front falls, the second lives: counter-clockwise
  EXPECT_TRUE(o.BringLivingForward());
  EXPECT_EQ(Slots(o), (std::vector<int>{1, 2, 0}));
  EXPECT_FALSE(o.BringLivingForward());  // the front lives now

  Opponents two = Monsters(4, {{1, 10}, {1, 10}});  // lives 2, 2
  hits.clear();
  two.Damage(2, hits);
  EXPECT_TRUE(two.BringLivingForward());
  EXPECT_EQ(Slots(two), (std::vector<int>{1, 0}));
}

TEST(Opponents, TimersChargeToTheirPeriodAttackAndArePushedBack) {
  Opponents o = Monsters(10, {{1, 2}, {1, 0}});
  EXPECT_FALSE(o.ChargeTimer(0, 1.5f));
  EXPECT_FLOAT_EQ(o.Monsters()[0].AttackRatio(), 0.75f);
  o.PushBackTimer(0, 0.5f);  // half of the 2 s period
  EXPECT_FLOAT_EQ(o.Monsters()[0].attackTimer, 0.5f);
  o.PushBackTimer(0, 0.5f);  // never below 0
  EXPECT_FLOAT_EQ(o.Monsters()[0].attackTimer, 0.0f);
  EXPECT_TRUE(o.ChargeTimer(0, 5));  // a long frame fills it once and attacks
  EXPECT_FLOAT_EQ(o.Monsters()[0].attackTimer, 0.0f);
  // A period of 0 never fills, and reads as an empty bar.
  EXPECT_FALSE(o.ChargeTimer(1, 1000));
  EXPECT_FLOAT_EQ(o.Monsters()[1].AttackRatio(), 0.0f);
  // A dead monster's timer stops.
  std::vector<Opponents::Hit> hits;
  o.Damage(o.Monsters()[0].currentLife, hits);
  EXPECT_FALSE(o.ChargeTimer(0, 5));
  EXPECT_FLOAT_EQ(o.Monsters()[0].AttackRatio(), 0.0f);
  EXPECT_FALSE(o.ChargeTimer(7, 1));  // out of range
}

TEST(HeroLife, ClampsAndTheZenFloorKeepsOneHeart) {
  HeroLife life;
  life.Reset(6);
  EXPECT_FALSE(life.Set(6));
  EXPECT_TRUE(life.Set(-3));
  EXPECT_EQ(life.Current(), 0);
  EXPECT_TRUE(life.Set(99));
  EXPECT_EQ(life.Current(), 6);
  life.Set(2);
  EXPECT_EQ(life.AfterHit(2, true), 2);  // a critical at one heart leaves the heart
  EXPECT_EQ(life.AfterHit(2, false), 0);
  EXPECT_EQ(life.AfterHit(0, true), 2);  // a miss
  life.Set(6);
  EXPECT_EQ(life.AfterHit(1, true), 5);  // above the floor a hit counts in full
}

TEST(RollHit, MissThenCriticalFromTwoDraws) {
  auto draws = [](std::vector<float> values) { return [values, i = size_t{0}]() mutable { return values[i++]; }; };
  EXPECT_EQ(RollHit(draws({0.05f}), 0.1f, 0.05f), HitFeedback::Miss);
  EXPECT_EQ(RollHit(draws({0.5f, 0.01f}), 0.1f, 0.05f), HitFeedback::Critical);
  EXPECT_EQ(RollHit(draws({0.5f, 0.5f}), 0.1f, 0.05f), HitFeedback::Hit);
  EXPECT_EQ(RollHit(draws({0.0f, 1.0f}), 0.0f, 1.0f), HitFeedback::Critical);  // a boss: never a miss, always critical
  EXPECT_EQ(HitDamage(HitFeedback::Miss, 1), 0);
  EXPECT_EQ(HitDamage(HitFeedback::Hit, 1), 1);
  EXPECT_EQ(HitDamage(HitFeedback::Critical, 1), 2);
}

TEST(ChestPenalty, GrowsByOneUpToTheCap) {
  ChestPenalty p;
  p.Reset(10);
  std::vector<int> taken;
  for (int i = 0; i < 12; ++i) taken.push_back(p.Take());
  EXPECT_EQ(taken, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
}
