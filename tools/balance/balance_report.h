#pragma once
// The balance run's report: a table per level (printed, and written as markdown and CSV), and a
// plot of picture difficulty, win rate and time against map order with the biomes marked.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "balance_level.h"
#include "balance_run.h"
#include "engine/picture.h"

namespace balance {

struct BalanceReport {
  const std::vector<BalanceLevel>& levels;
  const std::vector<LevelFigures>& figures;
  int tries = 0;
  uint64_t seed = 0;
};

// The levels off the curve (score above 1), farthest first.
std::vector<size_t> OffCurveLevels(const BalanceReport& report);

// The markdown table, with a summary per biome and the off-curve levels after it.
void WriteTable(const BalanceReport& report, std::ostream& out);
void WriteCsv(const BalanceReport& report, std::ostream& out);
engine::Picture DrawPlot(const BalanceReport& report);
// balance.md, balance.csv and balance.png in `dir`.
bool WriteReportFiles(const BalanceReport& report, const std::string& dir, std::string& error);

}  // namespace balance
