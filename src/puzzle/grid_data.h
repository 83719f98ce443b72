#pragma once
// The solution of one puzzle: which cells belong to the picture, and which of each line's
// groups (runs of filled cells) the player has completed. x counts columns from the left, y
// rows from the bottom; a row is a horizontal line, a column a vertical one.
//
// The group queries rescan the line on every call and keep no cache; their temporary lists
// come from the shared pools, so they allocate nothing once the pools are warm.
#include <cstdint>
#include <vector>

#include "puzzle/int2.h"
#include "puzzle/range.h"

namespace puzzle {

class GridData {
 public:
  // Sets the size, every cell empty, and one empty finished-group list per row and per column.
  // Negative sizes count as 0.
  void Alloc(int width, int height);

  Int2 Size() const { return {_width, _height}; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsAllocated() const { return _width > 0 && _height > 0; }

  // Whether cell (ix, iy) is filled in the solution; false outside the grid.
  bool IsGoodCell(int ix, int iy) const;
  // Used by the loaders; ignored outside the grid.
  void SetCell(int ix, int iy, bool filled);

  // Clears `result` and appends the groups of row y (column x), in increasing index order.
  void GetHorizontalGroups(int y, std::vector<Range>& result) const;
  void GetVerticalGroups(int x, std::vector<Range>& result) const;

  // The clue index of the group of row y (column x) holding the cell, its range in `result`;
  // -1 and the range (0, 0) when the cell is empty.
  int FindHorizontalGroup(int x, int y, Range& result) const;
  int FindVerticalGroup(int x, int y, Range& result) const;

  // Records a completed group once; recording it again changes nothing.
  void SetHorizontalGroupFinished(int y, Range group);
  void SetVerticalGroupFinished(int x, Range group);
  bool IsHorizontalGroupFinished(int y, Range group) const;
  bool IsVerticalGroupFinished(int x, Range group) const;

  // A line is finished when every one of its groups has been recorded; a line without groups
  // is finished from the start.
  bool IsHorizontalLineFinished(int y) const;
  bool IsVerticalLineFinished(int x) const;

  // Rows with at least one group plus columns with at least one group.
  int GetLineToFindCount() const;

  // The groups completed so far, in the order they were completed.
  const std::vector<Range>& FinishedHorizontalGroups(int y) const;
  const std::vector<Range>& FinishedVerticalGroups(int x) const;

  // Equal solutions: same size and cells. The finished groups are play state and do not count.
  friend bool operator==(const GridData& a, const GridData& b) {
    return a._width == b._width && a._height == b._height && a._cells == b._cells;
  }

 private:
  bool InGrid(int ix, int iy) const { return ix >= 0 && iy >= 0 && ix < _width && iy < _height; }
  template <class IsFilled>
  static void ScanGroups(int length, IsFilled isFilled, std::vector<Range>& result);
  static int FindGroupContaining(const std::vector<Range>& groups, int index, Range& result);
  static void AddFinished(std::vector<Range>& list, Range group);
  static bool ContainsRange(const std::vector<Range>& list, Range group);

  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _cells;  // [x + y * width]
  std::vector<std::vector<Range>> _finishedHorizontalGroups;
  std::vector<std::vector<Range>> _finishedVerticalGroups;
};

}  // namespace puzzle
