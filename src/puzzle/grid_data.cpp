#include "puzzle/grid_data.h"

#include <algorithm>

#include "base/list_pool.h"

namespace puzzle {

namespace {
const std::vector<Range>& NoRanges() {
  static const std::vector<Range> none;
  return none;
}
}  // namespace

void GridData::Alloc(int width, int height) {
  _width = std::max(width, 0);
  _height = std::max(height, 0);
  _cells.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0);
  _finishedHorizontalGroups.assign(static_cast<size_t>(_height), {});
  _finishedVerticalGroups.assign(static_cast<size_t>(_width), {});
}

bool GridData::IsGoodCell(int ix, int iy) const {
  return InGrid(ix, iy) && _cells[static_cast<size_t>(ix) + static_cast<size_t>(iy) * _width] != 0;
}

void GridData::SetCell(int ix, int iy, bool filled) {
  if (InGrid(ix, iy)) _cells[static_cast<size_t>(ix) + static_cast<size_t>(iy) * _width] = filled ? 1 : 0;
}

template <class IsFilled>
void GridData::ScanGroups(int length, IsFilled isFilled, std::vector<Range>& result) {
  result.clear();
  int run = 0;
  for (int i = 0; i < length; ++i) {
    if (isFilled(i)) {
      ++run;
    } else if (run > 0) {
      result.emplace_back(i - run, i);
      run = 0;
    }
  }
  if (run > 0) result.emplace_back(length - run, length);
}

void GridData::GetHorizontalGroups(int y, std::vector<Range>& result) const {
  if (y < 0 || y >= _height) return result.clear();
  ScanGroups(
      _width, [&](int x) { return IsGoodCell(x, y); }, result);
}

void GridData::GetVerticalGroups(int x, std::vector<Range>& result) const {
  if (x < 0 || x >= _width) return result.clear();
  ScanGroups(
      _height, [&](int y) { return IsGoodCell(x, y); }, result);
}

int GridData::FindGroupContaining(const std::vector<Range>& groups, int index, Range& result) {
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].Contains(index)) {
      result = groups[i];
      return static_cast<int>(i);
    }
  result = Range(0, 0);
  return -1;
}

int GridData::FindHorizontalGroup(int x, int y, Range& result) const {
  if (!IsGoodCell(x, y)) return result = Range(0, 0), -1;
  Zuvo::PooledList<Range> groups;
  GetHorizontalGroups(y, *groups);
  return FindGroupContaining(*groups, x, result);
}

int GridData::FindVerticalGroup(int x, int y, Range& result) const {
  if (!IsGoodCell(x, y)) return result = Range(0, 0), -1;
  Zuvo::PooledList<Range> groups;
  GetVerticalGroups(x, *groups);
  return FindGroupContaining(*groups, y, result);
}

bool GridData::ContainsRange(const std::vector<Range>& list, Range group) {
  return std::find(list.begin(), list.end(), group) != list.end();
}

void GridData::AddFinished(std::vector<Range>& list, Range group) {
  if (!ContainsRange(list, group)) list.push_back(group);
}

void GridData::SetHorizontalGroupFinished(int y, Range group) {
  if (y >= 0 && y < _height) AddFinished(_finishedHorizontalGroups[static_cast<size_t>(y)], group);
}

void GridData::SetVerticalGroupFinished(int x, Range group) {
  if (x >= 0 && x < _width) AddFinished(_finishedVerticalGroups[static_cast<size_t>(x)], group);
}

bool GridData::IsHorizontalGroupFinished(int y, Range group) const {
  return ContainsRange(FinishedHorizontalGroups(y), group);
}

bool GridData::IsVerticalGroupFinished(int x, Range group) const {
  return ContainsRange(FinishedVerticalGroups(x), group);
}

bool GridData::IsHorizontalLineFinished(int y) const {
  Zuvo::PooledList<Range> groups;
  GetHorizontalGroups(y, *groups);
  return groups->size() == FinishedHorizontalGroups(y).size();
}

bool GridData::IsVerticalLineFinished(int x) const {
  Zuvo::PooledList<Range> groups;
  GetVerticalGroups(x, *groups);
  return groups->size() == FinishedVerticalGroups(x).size();
}

int GridData::GetLineToFindCount() const {
  Zuvo::PooledList<Range> groups;
  int count = 0;
  for (int x = 0; x < _width; ++x) {
    GetVerticalGroups(x, *groups);
    if (!groups->empty()) ++count;
  }
  for (int y = 0; y < _height; ++y) {
    GetHorizontalGroups(y, *groups);
    if (!groups->empty()) ++count;
  }
  return count;
}

const std::vector<Range>& GridData::FinishedHorizontalGroups(int y) const {
  return y >= 0 && y < _height ? _finishedHorizontalGroups[static_cast<size_t>(y)] : NoRanges();
}

const std::vector<Range>& GridData::FinishedVerticalGroups(int x) const {
  return x >= 0 && x < _width ? _finishedVerticalGroups[static_cast<size_t>(x)] : NoRanges();
}

}  // namespace puzzle
