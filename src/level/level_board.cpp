#include "level/level_board.h"

#include <algorithm>

#include "base/list_pool.h"

using engine::Int2;

void LevelBoard::Reset(puzzle::GridData* grid, BoardView* view, LevelBoardHandler* handler) {
  _grid = grid;
  _view = view;
  _handler = handler;
  const size_t n = static_cast<size_t>(grid->Width()) * static_cast<size_t>(grid->Height());
  _cellsStatus.assign(n, CellStatus::Blank);
  _knownCells.assign(n, 0);
  _currentGridInteraction = GridInteraction::None;
  _userMadeFirstInput = false;
  // Every row and column holding at least one cell of the picture, each once.
  _rowsToComplete.clear();
  _columnToComplete.clear();
  for (int y = 0; y < grid->Height(); ++y)
    for (int x = 0; x < grid->Width(); ++x)
      if (grid->IsGoodCell(x, y)) {
        if (std::find(_rowsToComplete.begin(), _rowsToComplete.end(), y) == _rowsToComplete.end())
          _rowsToComplete.push_back(y);
        if (std::find(_columnToComplete.begin(), _columnToComplete.end(), x) == _columnToComplete.end())
          _columnToComplete.push_back(x);
      }
}

GridInteraction LevelBoard::GetGridInteraction(Int2 cell, SelectorInteraction interaction) const {
  if (_handler && _handler->IsItemInUse()) {
    switch (interaction) {
      // A pointer press confirms too, so that fire and thunder can be aimed with a mouse alone.
      case SelectorInteraction::OK:
      case SelectorInteraction::Select: return GridInteraction::UseItem;
      case SelectorInteraction::Cancel: return GridInteraction::CancelItem;
      default: return GridInteraction::None;
    }
  }
  if (interaction == SelectorInteraction::Select) interaction = SelectorInteraction::OK;
  const CellStatus s = GetStatus(cell.x, cell.y);
  if (s == CellStatus::CrossedLocked) return GridInteraction::None;
  if (interaction == SelectorInteraction::OK)
    return s == CellStatus::Crossed ? GridInteraction::ClearCross : GridInteraction::FillBlank;
  if (interaction == SelectorInteraction::Cancel)
    return s == CellStatus::Crossed ? GridInteraction::ClearCross : GridInteraction::CrossBlank;
  return GridInteraction::None;
}

bool LevelBoard::SelectCell(Int2 cell, SelectorInteraction interaction, bool isFirstInteraction) {
  if (!_grid || cell.x < 0 || cell.y < 0 || cell.x >= _grid->Width() || cell.y >= _grid->Height()) return false;
  _userMadeFirstInput = true;
  if (isFirstInteraction) _currentGridInteraction = GetGridInteraction(cell, interaction);

  if (_handler && _handler->IsItemInUse()) {
    if (_currentGridInteraction == GridInteraction::CancelItem) _handler->CancelItemUse();
    if (_currentGridInteraction == GridInteraction::UseItem) _handler->UseTargettedItem(cell);
    return true;
  }

  const CellStatus s = GetStatus(cell.x, cell.y);
  switch (_currentGridInteraction) {
    case GridInteraction::ClearCross:
      if (s == CellStatus::Crossed) {
        SetStatus(cell.x, cell.y, CellStatus::Blank);
        if (_handler) _handler->PlaySound("DRAW_CROSS");
      }
      return false;
    case GridInteraction::CrossBlank:
      if (s == CellStatus::Blank) {
        SetStatus(cell.x, cell.y, CellStatus::Crossed);
        if (_handler) _handler->PlaySound("DRAW_CROSS");
      }
      return false;
    case GridInteraction::FillBlank:
      if (s != CellStatus::Blank) return false;
      if (!_grid->IsGoodCell(cell.x, cell.y)) {
        SetStatus(cell.x, cell.y, CellStatus::CrossedLocked);
        if (_handler) _handler->PlaySound("DRAW_CROSS");
        // The new locked cross is established empty and may settle groups.
        RevealFinishedGroups(cell.x, cell.y);
        if (_handler) _handler->OnMistake(cell);
        return true;
      }
      SetStatus(cell.x, cell.y, CellStatus::Filled);
      if (_handler) _handler->PlaySound("DRAW_BLOCK");
      RevealFinishedGroups(cell.x, cell.y);
      CheckFinishedLines(cell.x, cell.y);
      return false;
    default: return false;
  }
}

void LevelBoard::SetStatus(int x, int y, CellStatus status) {
  _cellsStatus[Index(x, y)] = status;
  if (_view) _view->RevealCell(x, y, status);
}

void LevelBoard::RevealFinishedGroupsOfLine(bool horizontal, int line) {
  const int length = horizontal ? _grid->Width() : _grid->Height();
  auto cellAt = [&](int i) { return horizontal ? Int2{i, line} : Int2{line, i}; };
  Zuvo::PooledList<puzzle::Range> groups;
  Zuvo::PooledList<int> sizes;
  if (horizontal) {
    _grid->GetHorizontalGroups(line, *groups);
  } else {
    _grid->GetVerticalGroups(line, *groups);
  }
  for (const puzzle::Range& g : *groups) sizes->push_back(g.Count());

  bool maskBuilt = false;
  puzzle::PlayerLineMask mask;
  for (int i = 0; i < static_cast<int>(groups->size()); ++i) {
    const puzzle::Range g = (*groups)[static_cast<size_t>(i)];
    const bool finished =
        horizontal ? _grid->IsHorizontalGroupFinished(line, g) : _grid->IsVerticalGroupFinished(line, g);
    if (finished) continue;
    bool allFilled = true;
    for (int c = g.begin; c < g.end && allFilled; ++c) {
      const Int2 p = cellAt(c);
      allFilled = GetStatus(p.x, p.y) == CellStatus::Filled;
    }
    if (!allFilled) continue;
    if (!maskBuilt) {
      // Fills are established filled; locked crosses, and any cell of a finished line, empty.
      // A player's own cross proves nothing.
      mask.Reset();
      for (int c = 0; c < length; ++c) {
        const Int2 p = cellAt(c);
        const CellStatus s = GetStatus(p.x, p.y);
        if (s == CellStatus::Filled) {
          mask.SetFilled(c);
        } else if (s == CellStatus::CrossedLocked || IsKnown(p.x, p.y)) {
          mask.SetEmpty(c);
        }
      }
      maskBuilt = true;
    }
    if (_lineGroupSolver.IsGroupFinished(puzzle::LineGroup{g.begin, g.Count()}, i, length, *sizes, mask)) {
      if (horizontal) {
        if (_view) _view->RevealHorizontalGroup(line, i);
        _grid->SetHorizontalGroupFinished(line, g);
      } else {
        if (_view) _view->RevealVerticalGroup(line, i);
        _grid->SetVerticalGroupFinished(line, g);
      }
    }
  }
}

void LevelBoard::RevealFinishedGroupsHorizontal(int y) { RevealFinishedGroupsOfLine(true, y); }
void LevelBoard::RevealFinishedGroupsVertical(int x) { RevealFinishedGroupsOfLine(false, x); }

void LevelBoard::RevealAllFinishedGroupsHorizontal() {
  for (int y = 0; y < _grid->Height(); ++y) RevealFinishedGroupsHorizontal(y);
}

void LevelBoard::RevealAllFinishedGroupsVertical() {
  for (int x = 0; x < _grid->Width(); ++x) RevealFinishedGroupsVertical(x);
}

void LevelBoard::RevealFinishedGroups(int x, int y) {
  RevealFinishedGroupsHorizontal(y);
  RevealFinishedGroupsVertical(x);
  MarkKnownCells();
  // The second pass lets a line finished by this action settle groups of the lines crossing it.
  RevealAllFinishedGroupsHorizontal();
  RevealAllFinishedGroupsVertical();
}

void LevelBoard::MarkKnownCells() {
  for (int x = 0; x < _grid->Width(); ++x)
    if (_grid->IsVerticalLineFinished(x))
      for (int y = 0; y < _grid->Height(); ++y) SetCellKnown(x, y);
  for (int y = 0; y < _grid->Height(); ++y)
    if (_grid->IsHorizontalLineFinished(y))
      for (int x = 0; x < _grid->Width(); ++x) SetCellKnown(x, y);
}

bool LevelBoard::Take(std::vector<int>& list, int value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void LevelBoard::CheckFinishedLines(int x, int y) {
  const bool rowDone = _grid->IsHorizontalLineFinished(y) && Take(_rowsToComplete, y);
  if (rowDone) RevealAllFinishedGroupsVertical();
  const bool columnDone = _grid->IsVerticalLineFinished(x) && Take(_columnToComplete, x);
  if (columnDone) RevealAllFinishedGroupsHorizontal();

  if (_handler && _handler->IsAutoFillOn()) {
    if (rowDone) RevealZone({0, y}, {_grid->Width() - 1, y});
    if (columnDone) RevealZone({x, 0}, {x, _grid->Height() - 1});
  }
  if (_view) {
    if (rowDone) _view->ShowLineCompleted(true, y);
    if (columnDone) _view->ShowLineCompleted(false, x);
  }
  if (_handler) _handler->DamageMonster((rowDone ? 1 : 0) + (columnDone ? 1 : 0));
  if (_handler) {
    if (rowDone) _handler->CollectDropOnLine(true, y);
    if (columnDone) _handler->CollectDropOnLine(false, x);
  }
}

void LevelBoard::RevealZone(Int2 min, Int2 max) {
  min = {std::max(min.x, 0), std::max(min.y, 0)};
  max = {std::min(max.x, _grid->Width() - 1), std::min(max.y, _grid->Height() - 1)};
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y) {
      const bool good = _grid->IsGoodCell(x, y);
      SetStatus(x, y, good ? CellStatus::Filled : CellStatus::CrossedLocked);
      if (good) {
        RevealFinishedGroups(x, y);
        CheckFinishedLines(x, y);
      }
    }
}
