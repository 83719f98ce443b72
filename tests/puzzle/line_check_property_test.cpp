// The fast line check must give the enumeration's answer for every line: random lines of 1 to
// 32 cells, masks from nothing known to everything known, wrong and contradictory marks,
// clues that do not match the line or cannot fit, and groups tested at wrong places.
#include <gtest/gtest.h>

#include <random>

#include "puzzle/line_group_solver.h"

namespace puzzle {
namespace {

struct RandomLine {
  int length = 0;
  std::vector<int> clue;
  std::vector<LineGroup> groups;  // where the line's own groups lie
  PlayerLineMask mask;
};

// Plain modulo draws rather than distributions: the generator stays cheap in a Debug build.
int Draw(std::mt19937& rng, int lo, int hi) {
  return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
}
double Unit(std::mt19937& rng) { return (rng() >> 8) * (1.0 / (1u << 24)); }

RandomLine MakeLine(std::mt19937& rng) {
  auto chance = [&](double p) { return Unit(rng) < p; };
  RandomLine line;
  line.length = Draw(rng, 1, 32);
  const double density = 0.15 + 0.7 * Unit(rng);
  std::vector<bool> filled(static_cast<size_t>(line.length));
  for (int i = 0; i < line.length; ++i) filled[static_cast<size_t>(i)] = chance(density);
  for (int i = 0; i < line.length;) {
    if (!filled[static_cast<size_t>(i)]) {
      ++i;
      continue;
    }
    int end = i;
    while (end < line.length && filled[static_cast<size_t>(end)]) ++end;
    line.groups.emplace_back(i, end - i);
    line.clue.push_back(end - i);
    i = end;
  }
  if (chance(0.1)) {  // a clue of its own, which may not fit at all
    line.clue.clear();
    const int count = Draw(rng, 1, 8);
    for (int g = 0; g < count; ++g) line.clue.push_back(Draw(rng, 1, 6));
  }
  const double known = Unit(rng);
  const double noise = chance(0.25) ? 0.05 : 0.0;
  for (int i = 0; i < line.length; ++i) {
    if (chance(known)) filled[static_cast<size_t>(i)] ? line.mask.SetFilled(i) : line.mask.SetEmpty(i);
    if (chance(noise)) line.mask.SetFilled(i);
    if (chance(noise)) line.mask.SetEmpty(i);
  }
  if (chance(0.1) && line.length < 32) {  // stray bits past the end of the line
    line.mask.filledCellsBits |= static_cast<uint32_t>(rng()) << line.length;
    line.mask.emptyCellsBits |= static_cast<uint32_t>(rng()) << line.length;
  }
  return line;
}

TEST(LineCheckProperty, FastCheckAgreesWithEnumerationOnRandomLines) {
  std::mt19937 rng(20240611);
  LineGroupSolver solver;
  constexpr int kLines = 300000;
  int finished = 0, notFinished = 0;
  for (int n = 0; n < kLines; ++n) {
    const RandomLine line = MakeLine(rng);
    const int count = static_cast<int>(line.clue.size());
    // The line's own group most of the time, otherwise a wrong place, length or clue position.
    int groupIndex = 0;
    LineGroup group(0, 1);
    if (!line.groups.empty()) {
      groupIndex = Draw(rng, 0, static_cast<int>(line.groups.size()) - 1);
      group = line.groups[static_cast<size_t>(groupIndex)];
    }
    switch (Draw(rng, 0, 9)) {
      case 0: group.index += Draw(rng, -2, 2); break;
      case 1: group.count += Draw(rng, -1, 1); break;
      case 2: groupIndex = Draw(rng, -1, count); break;
      default: break;
    }
    const bool fast = solver.IsGroupFinished(group, groupIndex, line.length, line.clue, line.mask);
    const bool reference = solver.IsGroupFinishedByEnumeration(group, groupIndex, line.length, line.clue, line.mask);
    ASSERT_EQ(fast, reference) << "case " << n << ": length " << line.length << ", filled 0x" << std::hex
                               << line.mask.filledCellsBits << ", empty 0x" << line.mask.emptyCellsBits << std::dec
                               << ", group " << groupIndex << " at " << group.index << " length " << group.count;
    (reference ? finished : notFinished)++;
  }
  // Both answers must be well represented, or the comparison proves little.
  EXPECT_GT(finished, kLines / 20);
  EXPECT_GT(notFinished, kLines / 20);
}

}  // namespace
}  // namespace puzzle
