/*
 * Turns the finished figures of a run into a markdown table, a CSV and a plot. The input is two
 * parallel vectors: entry i of the figures must belong to entry i of the levels, with its curve
 * point already stored. OffCurveLevels ranks the outliers for the table, and the plot rings levels
 * by the same threshold. WriteReportFiles drives the writers in memory and saves their output
 * last. Canvas and Panel turn values into pixels for DrawPlot.
 */
#include "balance_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "pixel_font.h"
#include "png_file.h"
#include "puzzle_files.h"

namespace balance {

namespace {
// Rounds before splitting, so 59.6 s becomes 1:00 and not 0:60. Minutes run on past an hour: 3700
// s gives 61:40.
std::string Clock(double seconds) {
  const int s = static_cast<int>(std::lround(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
  return text;
}
std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + " %"; }
std::string Fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}
// The sign follows the rounded number, so 0.4 prints as 0 without a plus; to_string supplies the
// minus.
std::string Signed(double value, const char* unit) {
  const int v = static_cast<int>(std::lround(value));
  return (v > 0 ? "+" : "") + std::to_string(v) + unit;
}
// A win rate 20 points under the curve and a time half again as long give "-20 pt, +50 % (2.0,
// off)". The test uses the unrounded score, so 1.04 prints as "1.0, off".
std::string CurveText(const LevelFigures& f) {
  return Signed(f.curve.winOff * 100, " pt") + ", " + Signed(f.curve.timeOff * 100, " %") + " (" +
         Fixed(f.curve.score, 1) + (f.curve.score > 1 ? ", off)" : ")");
}
std::string LostText(const BalanceLevel& level, const LevelFigures& f) {
  return level.content.IsChest() ? Fixed(f.goldLost, 1) + " g" : Fixed(f.lifeLost, 1);
}
}  // namespace

// Returns indices that fit both levels and figures. A score of exactly 1 counts as on the curve,
// and the stable sort leaves equal scores in the report's order.
std::vector<size_t> OffCurveLevels(const BalanceReport& report) {
  std::vector<size_t> off;
  for (size_t i = 0; i < report.figures.size(); ++i)
    if (report.figures[i].curve.score > 1) off.push_back(i);
  std::stable_sort(off.begin(), off.end(),
                   [&](size_t a, size_t b) { return report.figures[a].curve.score > report.figures[b].curve.score; });
  return off;
}

void WriteTable(const BalanceReport& report, std::ostream& out) {
  out << "| # | level | biome | size | kind | sweeps | win | median | p90 | mistakes | lost | quest | curve |\n"
         "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (size_t i = 0; i < report.levels.size(); ++i) {
    const BalanceLevel& l = report.levels[i];
    const LevelFigures& f = report.figures[i];
    // A negative questRate marks a level without a quest, and it has to be tested before l.quest
    // is dereferenced. A count of stalled tries goes into the curve cell, so the number of columns
    // holds.
    out << "| " << l.mapOrder << " | " << l.name << " | " << BiomeName(l.biome) << " | " << l.SizeText() << " | "
        << l.KindText() << " | " << l.sweeps << " | " << Percent(f.winRate) << " | " << Clock(f.medianSeconds) << " | "
        << Clock(f.p90Seconds) << " | " << Fixed(f.mistakes, 1) << " | " << LostText(l, f) << " | "
        << (f.questRate < 0 ? std::string("")
                            : std::string(Quest::ConditionName(l.quest->condition)) + " " + Percent(f.questRate))
        << " | " << CurveText(f) << (f.stalled ? " stalled " + std::to_string(f.stalled) : "") << " |\n";
  }
  // Per biome: the fights' win rate and life lost, the boss's, and time against the plan.
  out << "\n| biome | fights: win | fights: life lost | boss: win | boss: life lost | time / plan |\n"
         "|---|---|---|---|---|---|\n";
  for (int b = 0; b < BIOME_COUNT; ++b) {
    // bossWin starts at -1 so that a boss with a win rate of 0 still prints, while a biome without
    // a boss leaves its cells blank.
    double fightWin = 0, fightLost = 0, bossWin = -1, bossLost = 0, ratio = 0;
    int fights = 0, all = 0;
    for (size_t i = 0; i < report.levels.size(); ++i) {
      const BalanceLevel& l = report.levels[i];
      const LevelFigures& f = report.figures[i];
      if (static_cast<int>(l.biome) != b) continue;
      ++all;
      // Averages the ratios, so a small level weighs as much as a large one: 90 s on a 10x10
      // picture planned at 150 s adds 0.6. Chests count here but not in the fight columns.
      ratio += f.medianSeconds / TargetSeconds(l.picture.Width(), l.picture.Height());
      if (l.content.IsBoss()) bossWin = f.winRate, bossLost = f.lifeLost;
      if (l.content.IsMonster()) ++fights, fightWin += f.winRate, fightLost += f.lifeLost;
    }
    // Skips biomes with no level in the run, as when --level narrows it, and so avoids dividing by
    // zero.
    if (all == 0) continue;
    out << "| " << BiomeName(static_cast<BiomeID>(b)) << " | " << (fights ? Percent(fightWin / fights) : "") << " | "
        << (fights ? Fixed(fightLost / fights, 2) : "") << " | " << (bossWin >= 0 ? Percent(bossWin) : "") << " | "
        << (bossWin >= 0 ? Fixed(bossLost, 2) : "") << " | " << Fixed(ratio / all, 2) << " |\n";
  }
  const std::vector<size_t> off = OffCurveLevels(report);
  out << "\nOff the curve (" << off.size() << "):";
  for (size_t i : off) out << ' ' << report.levels[i].name << " (" << Fixed(report.figures[i].curve.score, 1) << ')';
  out << "\n";
}

// Writes seconds rather than minutes and shares from 0 to 1 rather than percentages. Missing quest
// values stay as empty fields, which keeps later values under their headings. The order of the
// fields has to be kept in step with the header by hand.
void WriteCsv(const BalanceReport& report, std::ostream& out) {
  out << "order,level,biome,size,kind,sweeps,first_sweep,tries,win_rate,median_s,p90_s,mistakes,life_lost,gold_lost,"
         "items_used,quest,quest_rate,win_curve,time_curve_s,win_off,time_off,curve_score\n";
  for (size_t i = 0; i < report.levels.size(); ++i) {
    const BalanceLevel& l = report.levels[i];
    const LevelFigures& f = report.figures[i];
    out << l.mapOrder << ',' << l.name << ',' << BiomeName(l.biome) << ',' << l.SizeText() << ',' << l.KindText() << ','
        << l.sweeps << ',' << Fixed(l.firstSweepShare, 3) << ',' << f.tries << ',' << Fixed(f.winRate, 4) << ','
        << Fixed(f.medianSeconds, 1) << ',' << Fixed(f.p90Seconds, 1) << ',' << Fixed(f.mistakes, 2) << ','
        << Fixed(f.lifeLost, 2) << ',' << Fixed(f.goldLost, 2) << ',' << Fixed(f.itemsUsed, 2) << ','
        << (l.quest ? Quest::ConditionName(l.quest->condition) : "") << ','
        << (f.questRate < 0 ? "" : Fixed(f.questRate, 4)) << ',' << Fixed(f.curve.winCurve, 4) << ','
        << Fixed(f.curve.timeCurve, 1) << ',' << Fixed(f.curve.winOff, 4) << ',' << Fixed(f.curve.timeOff, 4) << ','
        << Fixed(f.curve.score, 2) << '\n';
  }
}

namespace {
// A canvas over the picture with the few shapes the plot needs, y counted from the top.
class Canvas {
 public:
  Canvas(int width, int height) {
    _p.width = width;
    _p.height = height;
    _p.rgba.assign(static_cast<size_t>(width) * height * 4, 0xff);
  }
  engine::Picture& Picture() { return _p; }
  // Rect, Disc, Ring and Line all draw through here, so whatever falls off the canvas is cut and
  // they need no bounds checks. c must point to four bytes.
  void Pixel(int x, int y, const uint8_t c[4]) {
    if (x < 0 || y < 0 || x >= _p.width || y >= _p.height) return;
    // Overwrites without blending, so later shapes cover earlier ones. At width 200, pixel (3, 2)
    // starts at byte (2 * 200 + 3) * 4 = 1612.
    std::copy(c, c + 4, &_p.rgba[(static_cast<size_t>(y) * _p.width + x) * 4]);
  }
  void Rect(int left, int top, int width, int height, const uint8_t c[4]) {
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) Pixel(x, y, c);
  }
  void Disc(int cx, int cy, int r, const uint8_t c[4]) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (x * x + y * y <= r * r) Pixel(cx + x, cy + y, c);
  }
  void Ring(int cx, int cy, int r, int thickness, const uint8_t c[4]) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x) {
        const int d = x * x + y * y;
        // With r 9 and thickness 2 this keeps squared distances from 50 to 81, which leaves a gap
        // around a disc of radius 4.
        if (d <= r * r && d > (r - thickness) * (r - thickness)) Pixel(cx + x, cy + y, c);
      }
  }
  void Line(int x0, int y0, int x1, int y1, int thickness, const uint8_t c[4]) {
    // Stepping along the longer axis leaves no holes in the line. Equal end points give 0 steps
    // and still stamp one square.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int s = 0; s <= steps; ++s) {
      const double t = steps ? static_cast<double>(s) / steps : 0;
      const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
      const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
      Rect(x - thickness / 2, y - thickness / 2, thickness, thickness, c);
    }
  }
  void Text(int left, int top, const std::string& text, int scale, const uint8_t c[4]) {
    puzzle_tool::DrawText(_p, left, top, text, scale, c);
  }

 private:
  engine::Picture _p;
};

constexpr uint8_t kInk[4] = {0x20, 0x20, 0x28, 0xff};
constexpr uint8_t kGrid[4] = {0xc8, 0xc8, 0xd0, 0xff};
constexpr uint8_t kBandA[4] = {0xf4, 0xf1, 0xe8, 0xff};
constexpr uint8_t kBandB[4] = {0xe4, 0xe8, 0xf0, 0xff};
constexpr uint8_t kFight[4] = {0x2f, 0x6f, 0xc0, 0xff};
constexpr uint8_t kBoss[4] = {0xc0, 0x30, 0x30, 0xff};
constexpr uint8_t kChest[4] = {0xd0, 0x9a, 0x10, 0xff};
constexpr uint8_t kCurve[4] = {0x30, 0x30, 0x30, 0xff};
constexpr uint8_t kOff[4] = {0xe0, 0x10, 0xc0, 0xff};

const uint8_t* FamilyColour(const BalanceLevel& l) {
  return l.content.IsChest() ? kChest : l.content.IsBoss() ? kBoss : kFight;
}

struct Panel {
  int top = 0, height = 0;
  double lo = 0, hi = 1;
  // Pixel rows grow downwards, so lo lands on top + height and hi on top. With top 400, height 240
  // and a range of 0 to 1, 0.25 gives 580. Values outside the range are clamped to the edge, and
  // hi must exceed lo.
  int Y(double v) const {
    const double t = std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
    return top + height - static_cast<int>(std::lround(t * height));
  }
};
}  // namespace

// Paints in layers, since later pixels cover earlier ones: biome bands, then grid and axes, then
// the curves, then each level's marks.
engine::Picture DrawPlot(const BalanceReport& report) {
  const int n = std::max<int>(1, static_cast<int>(report.levels.size()));
  constexpr int kLeft = 110, kRight = 30, kStep = 12, kScale = 2;
  const int width = kLeft + kRight + n * kStep;
  constexpr int kTitle = 60, kPanel = 240, kGap = 50;
  const int height = kTitle + 3 * kPanel + 3 * kGap + 40;
  Canvas c(width, height);
  auto X = [&](size_t i) { return kLeft + static_cast<int>(i) * kStep + kStep / 2; };

  // These minimums keep both scales above zero height when the figures are small or there are no
  // levels; Panel::Y divides by that range.
  double maxSweeps = 4, maxMinutes = 5;
  for (size_t i = 0; i < report.levels.size(); ++i) {
    maxSweeps = std::max(maxSweeps, static_cast<double>(report.levels[i].sweeps));
    maxMinutes = std::max(maxMinutes, report.figures[i].p90Seconds / 60);
  }
  // Rounds up to a multiple of 4 so that the four tick steps are whole: 9 sweeps give a scale to
  // 12 with ticks of 3. Minutes do the same with 5.
  maxSweeps = std::ceil(maxSweeps / 4) * 4;
  maxMinutes = std::ceil(maxMinutes / 5) * 5;
  const Panel panels[3] = {{kTitle + kGap, kPanel, 0, maxSweeps},
                           {kTitle + 2 * kGap + kPanel, kPanel, 0, 1},
                           {kTitle + 3 * kGap + 2 * kPanel, kPanel, 0, maxMinutes}};
  const char* names[3] = {"PICTURE DIFFICULTY  SWEEPS", "MODEL WIN RATE  PERCENT", "MEDIAN TIME  MINUTES"};
  const double tickStep[3] = {maxSweeps / 4, 0.25, maxMinutes / 5};

  // Biome bands behind every panel, the biome's name over the first.
  size_t bandStart = 0;
  int band = 0;
  // Runs one past the last level so that the final band is closed too; the bounds test comes first
  // to keep levels[i] valid. Biomes A, A, B draw at i = 2 and i = 3.
  for (size_t i = 1; i <= report.levels.size(); ++i) {
    if (i < report.levels.size() && report.levels[i].biome == report.levels[bandStart].biome) continue;
    const int left = X(bandStart) - kStep / 2, right = X(i - 1) + kStep / 2;
    for (const Panel& p : panels) c.Rect(left, p.top, right - left, p.height + 1, band % 2 ? kBandB : kBandA);
    c.Text(left + 4, panels[0].top - 16, BiomeName(report.levels[bandStart].biome), kScale, kInk);
    bandStart = i;
    ++band;
  }
  c.Text(kLeft, 14,
         "BALANCE  " + std::to_string(report.levels.size()) + " LEVELS  " + std::to_string(report.tries) +
             " TRIES EACH  SEED " + std::to_string(report.seed),
         3, kInk);
  // Legend.
  int lx = width - 560;
  for (auto [colour, label] : {std::pair{kFight, "FIGHT"}, {kBoss, "BOSS"}, {kChest, "CHEST"}}) {
    c.Disc(lx, 22, 5, colour);
    c.Text(lx + 10, 17, label, kScale, kInk);
    lx += 90;
  }
  c.Ring(lx, 22, 9, 2, kOff);
  c.Text(lx + 14, 17, "OFF THE CURVE", kScale, kInk);

  for (int k = 0; k < 3; ++k) {
    const Panel& p = panels[k];
    c.Text(kLeft, p.top - 32, names[k], kScale, kInk);
    // The slack keeps the top tick if the added steps end slightly above hi.
    for (double v = p.lo; v <= p.hi + 1e-9; v += tickStep[k]) {
      c.Line(kLeft, p.Y(v), width - kRight, p.Y(v), 1, kGrid);
      const std::string label = k == 1 ? std::to_string(static_cast<int>(std::lround(v * 100)))
                                       : std::to_string(static_cast<int>(std::lround(v)));
      c.Text(kLeft - 12 - puzzle_tool::TextWidth(label, kScale), p.Y(v) - 5, label, kScale, kInk);
    }
    c.Line(kLeft, p.top, kLeft, p.top + p.height, 2, kInk);
    c.Line(kLeft, p.top + p.height, width - kRight, p.top + p.height, 2, kInk);
  }
  // Level numbers under the last panel, every tenth.
  for (size_t i = 0; i < report.levels.size(); ++i)
    if (report.levels[i].mapOrder % 10 == 0) {
      const std::string label = std::to_string(report.levels[i].mapOrder);
      c.Text(X(i) - puzzle_tool::TextWidth(label, kScale) / 2, panels[2].top + panels[2].height + 8, label, kScale,
             kInk);
    }

  // The fitted curves: win rate per family, time over every level.
  for (int family = 0; family < 3; ++family) {
    // px below 0 means no earlier level of this family, so the first point only starts the line.
    int px = -1, py = -1;
    for (size_t i = 0; i < report.levels.size(); ++i) {
      const BalanceLevel& l = report.levels[i];
      // These numbers must match Family in balance_run.cpp, which groups the levels for the fit;
      // otherwise a line would join points from separate curves.
      const int f = l.content.IsChest() ? 2 : l.content.IsBoss() ? 1 : 0;
      if (f != family) continue;
      const int x = X(i), y = panels[1].Y(report.figures[i].curve.winCurve);
      if (px >= 0) c.Line(px, py, x, y, 2, family == 0 ? kCurve : FamilyColour(l));
      px = x, py = y;
    }
  }
  for (size_t i = 1; i < report.levels.size(); ++i)
    c.Line(X(i - 1), panels[2].Y(report.figures[i - 1].curve.timeCurve / 60), X(i),
           panels[2].Y(report.figures[i].curve.timeCurve / 60), 2, kCurve);

  for (size_t i = 0; i < report.levels.size(); ++i) {
    const BalanceLevel& l = report.levels[i];
    const LevelFigures& f = report.figures[i];
    const uint8_t* colour = FamilyColour(l);
    const int x = X(i);
    // The bar reaches from the sweeps value down to the base, so 0 sweeps draws nothing.
    c.Rect(x - 3, panels[0].Y(l.sweeps), 6, panels[0].top + panels[0].height - panels[0].Y(l.sweeps), colour);
    c.Line(x, panels[2].Y(f.medianSeconds / 60), x, panels[2].Y(f.p90Seconds / 60), 1, colour);
    c.Disc(x, panels[1].Y(f.winRate), 4, colour);
    c.Disc(x, panels[2].Y(f.medianSeconds / 60), 4, colour);
    // The score is the larger of the two deviations, so both marks get a ring and the ring does
    // not tell which one is off.
    if (f.curve.score > 1) {
      c.Ring(x, panels[1].Y(f.winRate), 9, 2, kOff);
      c.Ring(x, panels[2].Y(f.medianSeconds / 60), 9, 2, kOff);
    }
  }
  return c.Picture();
}

bool WriteReportFiles(const BalanceReport& report, const std::string& dir, std::string& error) {
  std::ostringstream md, csv;
  md << "# Balance run: " << report.levels.size() << " levels, " << report.tries << " tries each, seed " << report.seed
     << "\n\n![the curve](balance.png)\n\n";
  WriteTable(report, md);
  WriteCsv(report, csv);
  std::string png;
  // Encoding comes before the first write, so a failed encode writes no file. The writes below
  // stop at the first failure, and files already written stay.
  if (!puzzle_tool::EncodePng(DrawPlot(report), png, error)) return false;
  return puzzle_tool::WriteFileAtomic(dir + "/balance.md", md.str(), error) &&
         puzzle_tool::WriteFileAtomic(dir + "/balance.csv", csv.str(), error) &&
         puzzle_tool::WriteFileAtomic(dir + "/balance.png", png, error);
}

}  // namespace balance
