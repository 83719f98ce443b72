#pragma once
// The balance run: every level of the map played by the model player over many seeded tries,
// and the figures of each level.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "balance_curve.h"
#include "balance_level.h"
#include "model_try.h"

namespace balance {

struct LevelFigures {
  int tries = 0;
  double winRate = 0;
  double medianSeconds = 0;  // of every try, won or lost
  double p90Seconds = 0;
  double mistakes = 0;  // mean wrong fills
  double lifeLost = 0;  // mean life points taken by hits
  double goldLost = 0;  // mean gold a chest took
  double itemsUsed = 0;
  double questRate = -1;  // share of tries that won and met the quest's condition; -1 without a quest
  int stalled = 0;        // tries line logic could not finish
  CurvePoint curve;
};

// The seed of try `index` of the level at `mapOrder`, from the run's seed.
uint64_t TrySeed(uint64_t runSeed, int mapOrder, int index);

LevelFigures RunLevel(const BalanceLevel& level, const BalanceRules& rules, const PlayerProfile& profile, int tries,
                      uint64_t runSeed);

// The plan's median solving time for the average player, by size (5x5 45 s ... 20x20 13 min).
double TargetSeconds(int width, int height);

// Fits the curve over the levels in map order and stores each level's point.
void PlaceOnCurve(const std::vector<BalanceLevel>& levels, std::vector<LevelFigures>& figures);

struct BalanceOptions {
  std::string contentDir;
  int tries = 200;
  uint64_t seed = 1;
  std::string outDir;  // empty: print only
  PlayerProfile profile;
  std::vector<std::string> only;  // level names; empty: every level
};

// The whole command: reads the content, runs, prints the table, and writes balance.md,
// balance.csv and balance.png into outDir. Exit status 0, 2 when content or output failed.
int RunBalanceCommand(const BalanceOptions& options, std::ostream& out, std::ostream& err);

}  // namespace balance
