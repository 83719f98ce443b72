/*
 * Plays each selected level many times and reduces the tries to means, quantiles and a place on
 * the curve. RunBalanceCommand reads and filters the content, calls RunLevel per level, and calls
 * PlaceOnCurve only when all the figures exist, since a curve point depends on neighbouring
 * levels. Each try gets its own seed, made from the run seed, the map order and the try index.
 */
#include "balance_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "balance_content.h"
#include "balance_report.h"

namespace balance {

namespace {
// Sums and products wrap at 64 bits, and each step can be undone, so two different inputs cannot
// give the same output.
uint64_t SplitMix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Takes a copy because it sorts. It interpolates between neighbours: with four values and q 0.5,
// at is 1.5, halfway between values[1] and values[2].
double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const size_t lo = static_cast<size_t>(std::floor(at));
  const size_t hi = std::min(values.size() - 1, lo + 1);
  return values[lo] + (values[hi] - values[lo]) * (at - static_cast<double>(lo));
}

int Family(const BalanceLevel& level) { return level.content.IsChest() ? 2 : level.content.IsBoss() ? 1 : 0; }
}  // namespace

// Without the mixing in between, level 1 try 2 and level 2 try 1 would share a seed, as a plain
// xor ignores order. Using mapOrder rather than the vector index lets a run filtered by name
// replay the same tries.
uint64_t TrySeed(uint64_t runSeed, int mapOrder, int index) {
  return SplitMix(SplitMix(SplitMix(runSeed) ^ static_cast<uint64_t>(mapOrder)) ^ static_cast<uint64_t>(index));
}

double TargetSeconds(int width, int height) {
  const int side = std::max(width, height);
  if (side <= 5) return 45;
  if (side <= 10) return 150;
  if (side <= 15) return 360;
  // A 20x15 picture gets 540 s and a 20x20 one 780 s.
  return height <= 15 ? 540 : 780;
}

LevelFigures RunLevel(const BalanceLevel& level, const BalanceRules& rules, const PlayerProfile& profile, int tries,
                      uint64_t runSeed) {
  LevelFigures f;
  f.tries = std::max(0, tries);
  std::vector<double> seconds;
  int wins = 0, quests = 0;
  for (int i = 0; i < f.tries; ++i) {
    ModelTry play(level, rules, profile, TrySeed(runSeed, level.mapOrder, i));
    const TryResult r = play.Play();
    wins += r.won;
    quests += r.questHeld;
    f.stalled += r.stalled;
    seconds.push_back(r.seconds);
    f.mistakes += r.mistakes;
    f.lifeLost += r.lifeLost;
    f.goldLost += r.goldLost;
    f.itemsUsed += r.itemsUsed;
  }
  if (f.tries == 0) return f;
  const double n = f.tries;
  f.winRate = wins / n;
  f.mistakes /= n;
  f.lifeLost /= n;
  f.goldLost /= n;
  f.itemsUsed /= n;
  // Without a quest, quests has merely counted the wins, so -1 replaces it.
  f.questRate = level.quest ? quests / n : -1;
  f.medianSeconds = Quantile(seconds, 0.5);
  f.p90Seconds = Quantile(seconds, 0.9);
  return f;
}

void PlaceOnCurve(const std::vector<BalanceLevel>& levels, std::vector<LevelFigures>& figures) {
  std::vector<CurveInput> inputs;
  for (size_t i = 0; i < levels.size(); ++i)
    inputs.push_back({Family(levels[i]), figures[i].winRate, figures[i].medianSeconds,
                      TargetSeconds(levels[i].picture.Width(), levels[i].picture.Height())});
  const std::vector<CurvePoint> points = FitCurve(inputs);
  for (size_t i = 0; i < levels.size(); ++i) figures[i].curve = points[i];
}

int RunBalanceCommand(const BalanceOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<BalanceLevel> levels;
  BalanceRules rules;
  std::vector<std::string> errors;
  const bool read = ReadBalanceContent(options.contentDir, levels, rules, errors);
  for (const std::string& e : errors) err << e << '\n';
  // Errors can be present although reading succeeded; the run then goes on but ends with status 2.
  if (!read) return 2;
  if (!options.only.empty())
    std::erase_if(levels, [&](const BalanceLevel& l) {
      return std::find(options.only.begin(), options.only.end(), l.name) == options.only.end();
    });
  const auto start = std::chrono::steady_clock::now();
  std::vector<LevelFigures> figures;
  for (const BalanceLevel& level : levels)
    figures.push_back(RunLevel(level, rules, options.profile, options.tries, options.seed));

  PlaceOnCurve(levels, figures);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const BalanceReport report{levels, figures, options.tries, options.seed};
  WriteTable(report, out);
  int status = errors.empty() ? 0 : 2;
  if (!options.outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.outDir, ec);
    std::string error;
    if (!WriteReportFiles(report, options.outDir, error)) {
      err << error << '\n';
      status = 2;
    }
  }
  // The timing goes to err, which keeps it out of the table in out.
  err << "balance: " << levels.size() << " levels, " << options.tries << " tries each, seed " << options.seed << ", "
      << static_cast<int>(std::lround(elapsed * 1000)) << " ms\n";
  return status;
}

}  // namespace balance
