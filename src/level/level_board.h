#pragma once
// The puzzle rule of a level: what a player's action on a cell does, what a mistake is, when a
// clue number counts as settled and when a row or column counts as completed. The level state
// owns one board per play and answers its questions (items, mistakes, damage, drops, sounds)
// through LevelBoardHandler; the grid view shows its changes through BoardView.
#include <vector>

#include "engine/math.h"
#include "grid_view/cell_status.h"
#include "puzzle/grid_data.h"
#include "puzzle/line_group_solver.h"

class BoardView {
 public:
  virtual ~BoardView() = default;
  virtual void RevealCell(int x, int y, CellStatus status) = 0;
  virtual void RevealHorizontalGroup(int y, int groupIndex) = 0;
  virtual void RevealVerticalGroup(int x, int groupIndex) = 0;
  // Row `index` (isRow) or column `index` has just been counted as completed.
  virtual void ShowLineCompleted(bool isRow, int index) {
    (void)isRow;
    (void)index;
  }
};

class LevelBoardHandler {
 public:
  virtual ~LevelBoardHandler() = default;
  virtual bool IsItemInUse() const = 0;
  virtual void CancelItemUse() = 0;
  virtual void UseTargettedItem(engine::Int2 cell) = 0;
  // A fill on a cell outside the picture, after the cell became a locked cross.
  virtual void OnMistake(engine::Int2 cell) = 0;
  // Lines completed by one action (0 to 2, and called with 0 too).
  virtual void DamageMonster(int lines) = 0;
  // A completed line's drop is collected (or dropped when the inventory is full).
  virtual void CollectDropOnLine(bool isRow, int lineIndex) = 0;
  virtual void PlaySound(const char* eventName) = 0;
  virtual bool IsAutoFillOn() const = 0;
};

class LevelBoard {
 public:
  // Starts a new play of `grid` (which must outlive the board's use of it).
  void Reset(puzzle::GridData* grid, BoardView* view, LevelBoardHandler* handler);
  // The stroke in progress is forgotten (a new level entry).
  void ResetInteraction() { _currentGridInteraction = GridInteraction::None; }

  bool SelectCell(engine::Int2 cell, SelectorInteraction interaction, bool isFirstInteraction);
  GridInteraction GetGridInteraction(engine::Int2 cell, SelectorInteraction interaction) const;

  CellStatus GetStatus(int x, int y) const { return _cellsStatus[Index(x, y)]; }
  bool IsKnown(int x, int y) const { return _knownCells[Index(x, y)] != 0; }
  void SetCellKnown(int x, int y) { _knownCells[Index(x, y)] = 1; }
  bool UserMadeFirstInput() const { return _userMadeFirstInput; }
  // Using an item counts as the player's first input (it starts a timed quest's clock).
  void MarkFirstInput() { _userMadeFirstInput = true; }
  int Width() const { return _grid ? _grid->Width() : 0; }
  int Height() const { return _grid ? _grid->Height() : 0; }
  const puzzle::GridData* Grid() const { return _grid; }
  // Rows and columns holding part of the picture that have not been counted as completed yet.
  const std::vector<int>& RowsToComplete() const { return _rowsToComplete; }
  const std::vector<int>& ColumnsToComplete() const { return _columnToComplete; }

  void RevealFinishedGroupsHorizontal(int y);
  void RevealFinishedGroupsVertical(int x);
  void RevealFinishedGroups(int x, int y);
  void RevealAllFinishedGroupsHorizontal();
  void RevealAllFinishedGroupsVertical();
  void MarkKnownCells();
  void CheckFinishedLines(int x, int y);
  // Uncovers the rectangle: solution cells become filled, the others locked crosses.
  void RevealZone(engine::Int2 min, engine::Int2 max);
  // Sets a cell's status and shows it (items, a boss's special attack).
  void SetStatus(int x, int y, CellStatus status);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(_grid->Width()) + x; }
  void RevealFinishedGroupsOfLine(bool horizontal, int line);
  static bool Take(std::vector<int>& list, int value);

  puzzle::GridData* _grid = nullptr;
  BoardView* _view = nullptr;
  LevelBoardHandler* _handler = nullptr;
  std::vector<CellStatus> _cellsStatus;
  std::vector<uint8_t> _knownCells;
  std::vector<int> _rowsToComplete;
  std::vector<int> _columnToComplete;
  GridInteraction _currentGridInteraction = GridInteraction::None;
  bool _userMadeFirstInput = false;
  puzzle::LineGroupSolver _lineGroupSolver;
};
