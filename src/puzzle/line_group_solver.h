#pragma once
// Decides whether the player's established cells prove where one group of a line lies: the
// group's clue number is greyed out only when no arrangement of the line's clue compatible
// with those cells could put that group anywhere else.
//
// Two exact answers to the same question:
// - IsGroupFinished, what the game calls: dynamic programming over the masks
//   (LinePlacements), linear in the line's length times its number of groups.
// - IsGroupFinishedByEnumeration, the reference: a depth-first enumeration of every compatible
//   placement, stopping at the first one that puts the group elsewhere. A forced group makes it
//   visit every placement, which grows combinatorially on long lines of many short groups.
// Both give the same answer for every input (a property test holds them to it).
//
// One solver is owned by the level and reused for every query; each query resets its lists.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/line_group.h"
#include "puzzle/player_line_mask.h"

namespace puzzle {

class LineGroupSolver {
 public:
  using CombinaisonHandler = std::function<bool(const std::vector<LineGroup>&)>;

  // Whether every placement of `groupSizes` on `lineLength` cells compatible with `mask` puts
  // group number `groupIndex` exactly at `group`, and at least one such placement exists.
  bool IsGroupFinished(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& groupSizes,
                       PlayerLineMask mask);
  bool IsGroupFinishedByEnumeration(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& groupSizes,
                                    PlayerLineMask mask);

  // Appends, per group, the largest start it can take: every later group packed to the right.
  static void ComputeMaxIndices(const std::vector<int>& groupSizes, int lineLength, std::vector<int>& result);

  // The enumeration over the stored query; false when the clue is empty or cannot fit, when no
  // placement exists, or when the handler stopped it.
  bool CheckAllCombinaison();
  // Places group `groupIndex` at every start from `iMin` to its largest; false when stopped.
  bool BuildCombinaisons(int groupIndex, int iMin);
  // The handler of IsGroupFinishedByEnumeration: the tested group is at its own clue position.
  bool IsGroupInCombinaisonAtCorrectIndex(const std::vector<LineGroup>& combinaison);

  static bool AnyGroupContains(const std::vector<LineGroup>& groupList, int index);
  // "|X|_|X|": one cell per column, X where a placed group covers it. A debugging aid, logged.
  static void PrintCombinaison(const std::vector<LineGroup>& combinaison, int lineLength);
  static std::string FormatCombinaison(const std::vector<LineGroup>& combinaison, int lineLength);

  // Runs the enumeration over a query with any handler (tests and benchmarks count placements).
  bool Enumerate(int lineLength, const std::vector<int>& groupSizes, PlayerLineMask mask, CombinaisonHandler handler);

 private:
  void Store(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& groupSizes, PlayerLineMask mask);
  int GroupSize(int i) const { return (*_groupSizes)[static_cast<size_t>(i)]; }
  int GroupCount() const { return static_cast<int>(_groupSizes->size()); }

  CombinaisonHandler _combinaisonHandler;
  std::vector<LineGroup> _currentCombinaison;
  const std::vector<int>* _groupSizes = nullptr;  // the caller's clue, for the query's duration
  std::vector<int> _groupMaxIndices;
  int _lineLength = 0;
  PlayerLineMask _mask;
  LineGroup _groupToCheck;
  int _groupToCheckIndex = 0;
  bool _foundValidCombinaison = false;
};

}  // namespace puzzle
