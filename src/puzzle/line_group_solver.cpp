#include "puzzle/line_group_solver.h"

#include <algorithm>
#include <climits>

#include "puzzle/line_placements.h"
#include "puzzle/puzzle_limits.h"
#include "puzzle/puzzle_log.h"

namespace puzzle {

namespace {
const std::vector<int>& NoGroups() {
  static const std::vector<int> none;
  return none;
}
}  // namespace

bool LineGroupSolver::IsGroupFinished(LineGroup group, int groupIndex, int lineLength,
                                      const std::vector<int>& groupSizes, PlayerLineMask mask) {
  const int count = static_cast<int>(groupSizes.size());
  if (count == 0) return false;
  // Lines the masks cannot describe, and clues with empty or negative groups, are outside the
  // model; the enumeration keeps its own answer for them.
  const bool inModel =
      lineLength <= kMaxLineLength && std::all_of(groupSizes.begin(), groupSizes.end(), [](int s) { return s >= 1; });
  if (!inModel) return IsGroupFinishedByEnumeration(group, groupIndex, lineLength, groupSizes, mask);
  if (LinePlacements::MinimumLength(groupSizes.data(), count) > lineLength) return false;
  // The enumeration compares the tested group's first position in a placement (-1 when absent)
  // with groupIndex: -1 asks that no placement holds the group at all.
  if (groupIndex == -1)
    return LinePlacements::NoPlacementHasGroup(group, lineLength, groupSizes, mask.filledCellsBits,
                                               mask.emptyCellsBits);
  return LinePlacements::IsGroupForced(group, groupIndex, lineLength, groupSizes, mask.filledCellsBits,
                                       mask.emptyCellsBits);
}

void LineGroupSolver::Store(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& groupSizes,
                            PlayerLineMask mask) {
  _foundValidCombinaison = false;
  _groupSizes = &groupSizes;
  _lineLength = lineLength;
  _groupToCheck = group;
  _groupToCheckIndex = groupIndex;
  _mask = mask;
  _groupMaxIndices.clear();
  _currentCombinaison.clear();
}

bool LineGroupSolver::IsGroupFinishedByEnumeration(LineGroup group, int groupIndex, int lineLength,
                                                   const std::vector<int>& groupSizes, PlayerLineMask mask) {
  Store(group, groupIndex, lineLength, groupSizes, mask);
  ComputeMaxIndices(groupSizes, lineLength, _groupMaxIndices);
  _combinaisonHandler = [this](const std::vector<LineGroup>& c) { return IsGroupInCombinaisonAtCorrectIndex(c); };
  const bool result = CheckAllCombinaison();
  _groupSizes = &NoGroups();
  return result;
}

bool LineGroupSolver::Enumerate(int lineLength, const std::vector<int>& groupSizes, PlayerLineMask mask,
                                CombinaisonHandler handler) {
  Store(LineGroup(), 0, lineLength, groupSizes, mask);
  ComputeMaxIndices(groupSizes, lineLength, _groupMaxIndices);
  _combinaisonHandler = std::move(handler);
  const bool result = CheckAllCombinaison();
  _groupSizes = &NoGroups();
  return result;
}

void LineGroupSolver::ComputeMaxIndices(const std::vector<int>& groupSizes, int lineLength, std::vector<int>& result) {
  // Sums in 64 bits and clamped, so that absurd clues cannot overflow.
  int64_t after = 0;  // cells taken by the groups after group i, separators included
  const size_t first = result.size();
  result.resize(first + groupSizes.size());
  for (size_t i = groupSizes.size(); i-- > 0;) {
    const int64_t maxStart = int64_t{lineLength} - groupSizes[i] - after;
    result[first + i] = static_cast<int>(std::clamp<int64_t>(maxStart, INT_MIN, INT_MAX));
    after += int64_t{groupSizes[i]} + 1;
  }
}

bool LineGroupSolver::CheckAllCombinaison() {
  if (_groupSizes == nullptr || _groupSizes->empty()) return false;
  if (int64_t{_lineLength} < LinePlacements::MinimumLength(_groupSizes->data(), GroupCount())) return false;
  _currentCombinaison.clear();
  return BuildCombinaisons(0, 0) && _foundValidCombinaison;
}

bool LineGroupSolver::BuildCombinaisons(int groupIndex, int iMin) {
  const int size = GroupSize(groupIndex);
  const int maxStart = _groupMaxIndices[static_cast<size_t>(groupIndex)];
  const bool isLast = groupIndex == GroupCount() - 1;
  for (int start = iMin; start <= maxStart; ++start) {
    bool fits = true;
    for (int i = iMin; i < start && fits; ++i) fits = _mask.CellCanBeEmpty(i);
    for (int i = start; i < start + size && fits; ++i) fits = _mask.CellCanBeFilled(i);
    if (isLast) {
      for (int i = start + size; i < _lineLength && fits; ++i) fits = _mask.CellCanBeEmpty(i);
    } else if (fits) {
      fits = _mask.CellCanBeEmpty(start + size);
    }
    if (!fits) continue;

    _currentCombinaison.emplace_back(start, size);
    if (!isLast) {
      if (!BuildCombinaisons(groupIndex + 1, start + size + 1)) return false;
      _currentCombinaison.pop_back();
      continue;
    }
    const bool accepted = _combinaisonHandler(_currentCombinaison);
    if (accepted) _foundValidCombinaison = true;
    _currentCombinaison.pop_back();
    if (!accepted) return false;
  }
  return true;
}

bool LineGroupSolver::IsGroupInCombinaisonAtCorrectIndex(const std::vector<LineGroup>& combinaison) {
  const auto it = std::find(combinaison.begin(), combinaison.end(), _groupToCheck);
  const int position = it == combinaison.end() ? -1 : static_cast<int>(it - combinaison.begin());
  return position == _groupToCheckIndex;
}

bool LineGroupSolver::AnyGroupContains(const std::vector<LineGroup>& groupList, int index) {
  return std::any_of(groupList.begin(), groupList.end(), [&](const LineGroup& g) { return g.Contains(index); });
}

std::string LineGroupSolver::FormatCombinaison(const std::vector<LineGroup>& combinaison, int lineLength) {
  std::string line = "|";
  for (int i = 0; i < lineLength; ++i) {
    line += AnyGroupContains(combinaison, i) ? 'X' : '_';
    line += '|';
  }
  return line;
}

void LineGroupSolver::PrintCombinaison(const std::vector<LineGroup>& combinaison, int lineLength) {
  PuzzleLog::Info(FormatCombinaison(combinaison, lineLength));
}

}  // namespace puzzle
