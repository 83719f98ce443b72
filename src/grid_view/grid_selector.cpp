#include "grid_view/grid_selector.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/log.h"
#include "persistence/options.h"

using engine::Int2;
using Zuvo::Direction2;
using Zuvo::Direction4;

GridSelector_PC::GridSelector_PC(IGridView* gridView, IGridSelectorHandler* interactionHandler)
    : _gridView(gridView), _interactionHandler(interactionHandler) {}

void GridSelector_PC::SetInputs(Inputs* inputs, const Property::PropertyBool* isTouchControlFill) {
  _inputs = inputs;
  _isTouchControlFill = isTouchControlFill;
}

void GridSelector_PC::Select(int x, int y) {
  _selection = {x, y};
  if (_gridView) _gridView->Select(x, y);
}

void GridSelector_PC::SetSelection(Int2 v) {
  if (_gridView) _gridView->Select(v.x, v.y);
  _selection = v;
}

void GridSelector_PC::ResetStroke() {
  _currentInteraction = SelectorInteraction::None;
  _hasInitialSelection = false;
  _mouseInteractionDirection = Direction2::None;
  _touchCellIndexMin = _touchCellIndexMax = 0;
  _keyGestureOpen = false;
}

void GridSelector_PC::MoveSelection(Direction4 moveDirection, bool isFirstInput) {
  if (moveDirection == Direction4::None || !_gridView) return;
  const int w = _gridView->GetHorizontalCellCount();
  const int h = _gridView->GetVerticalCellCount();
  Int2 next = _selection;
  switch (moveDirection) {
    case Direction4::Up: ++next.y; break;
    case Direction4::Down: --next.y; break;
    case Direction4::Left: --next.x; break;
    case Direction4::Right: ++next.x; break;
    case Direction4::None: break;
  }
  auto fit = [isFirstInput](int v, int count) {
    if (count <= 0) return 0;
    if (isFirstInput) return v >= count ? 0 : v < 0 ? count - 1 : v;  // a press wraps round
    return std::clamp(v, 0, count - 1);                               // a repeat stops at the edge
  };
  next = {fit(next.x, w), fit(next.y, h)};
  _selection = next;
  _gridView->Select(next.x, next.y);
}

void GridSelector_PC::Update() {
  if (!_inputs) return;
  if (!_interactable) {
    TrackFrozenKeys();
    return;
  }
  if (!_inputs->IsMouseAndKeyboardMode()) {
    UpdateKeyDecision(true);
    return;
  }
  // On the desktop a mouse is always at hand: pointer strokes work whatever the controls
  // option says (it chooses the touch layout of phones and tablets).
  UpdatePointerStroke();
  UpdateKeyDecision(false);
}

void GridSelector_PC::TrackFrozenKeys() {
  const bool started =
      _inputs->GetActionStart(InputAction::GRID_FILL) || _inputs->GetActionStart(InputAction::GRID_CROSS);
  const bool held = _inputs->GetAction(InputAction::GRID_FILL) || _inputs->GetAction(InputAction::GRID_CROSS);
  if (started || !held) _keyGestureOpen = false;
}

bool GridSelector_PC::HandOver(Int2 cell, bool isFirst) {
  if (!_interactionHandler) return false;
  if (!_interactionHandler->SelectCell(cell, _currentInteraction, isFirst)) return false;
  _currentInteraction = SelectorInteraction::None;
  return true;
}

void GridSelector_PC::UpdatePointerStroke() {
  if (!_gridView) return;
  const bool leftDown = _inputs->GetTouchDown(0);
  const bool rightDown = !leftDown && rightButtonCrosses && _inputs->GetTouchDown(1);
  const bool down = leftDown || rightDown;
  const int button = down ? (leftDown ? 0 : 1) : _strokeButton;
  const bool held = _inputs->GetTouch(button);
  const engine::Vec3 pos = _inputs->GetTouchPos();
  const engine::Vec2 screen{pos.x, pos.y};

  Int2 cell, constrained;
  const bool inside = _gridView->GetCellCoords(screen, cell);
  _gridView->GetCellCoordsConstrained(screen, constrained);
  bool isFirst = false;

  // With the on-screen pad a finger paints with the pad's buttons; a tap on the grid only
  // brings the cursor there, so a thumb straying onto the grid never marks a cell.
  if (engine::Input::PointerIsFinger() && Options().Controls() == Options::OPTIONS_CONTROLS_PAD) {
    _hasInitialSelection = false;
    if (down && inside) SetSelection(cell);
    return;
  }

  if (inside && down) {  // a new stroke
    _selection = _mouseInitialSelection = cell;
    _hasInitialSelection = true;
    _mouseInteractionDirection = Direction2::None;
    _strokeButton = button;
    const bool fills = rightDown ? false : (_isTouchControlFill ? _isTouchControlFill->Get() : true);
    _currentInteraction = fills ? SelectorInteraction::Select : SelectorInteraction::Cancel;
    _gridView->Select(cell.x, cell.y);
    isFirst = true;
  }
  if (inside && held && _hasInitialSelection && _mouseInteractionDirection == Direction2::None &&
      cell != _mouseInitialSelection) {
    // The first step away from the start cell locks the stroke's line; a diagonal step makes a
    // column stroke.
    if (cell.y != _mouseInitialSelection.y) {
      _mouseInteractionDirection = Direction2::Vertical;
      _touchCellIndexMin = _touchCellIndexMax = _mouseInitialSelection.y;
    } else {
      _mouseInteractionDirection = Direction2::Horizontal;
      _touchCellIndexMin = _touchCellIndexMax = _mouseInitialSelection.x;
    }
  }
  if (down && !inside) _hasInitialSelection = false;
  if (!held) {
    _hasInitialSelection = false;
    return;
  }
  if (!_hasInitialSelection) return;

  // The stroke follows the pointer's projection onto its line, clamped to the grid, so that
  // dragging past the edge paints up to the edge cell.
  const Int2 start = _mouseInitialSelection;
  Int2 target = start;
  if (_mouseInteractionDirection == Direction2::Horizontal) target = {constrained.x, start.y};
  if (_mouseInteractionDirection == Direction2::Vertical) target = {start.x, constrained.y};
  if (_gridView->IsCoordInside(target))
    SetSelection(target);
  else
    engine::Log::Error("This should not happen");

  if (_mouseInteractionDirection == Direction2::None) {
    HandOver(_selection, isFirst);
    return;
  }
  const bool row = _mouseInteractionDirection == Direction2::Horizontal;
  const int v = row ? _selection.x : _selection.y;
  const int newMin = std::min(_touchCellIndexMin, v);
  const int newMax = std::max(_touchCellIndexMax, v);
  auto lineCell = [&](int i) { return row ? Int2{i, start.y} : Int2{start.x, i}; };
  // Newly covered cells, nearest to the covered stretch first, each once per stroke.
  for (int i = _touchCellIndexMin - 1; i >= newMin; --i)
    if (HandOver(lineCell(i), isFirst)) break;
  for (int i = _touchCellIndexMax + 1; i <= newMax; ++i)
    if (HandOver(lineCell(i), isFirst)) break;
  _touchCellIndexMin = newMin;
  _touchCellIndexMax = newMax;
}

void GridSelector_PC::UpdateKeyDecision(bool padMovement) {
  const bool fillStart = _inputs->GetActionStart(InputAction::GRID_FILL);
  const bool crossStart = _inputs->GetActionStart(InputAction::GRID_CROSS);
  const bool fillHeld = _inputs->GetAction(InputAction::GRID_FILL);
  const bool crossHeld = _inputs->GetAction(InputAction::GRID_CROSS);

  Direction4 direction = Direction4::None;
  bool isFirstInput = false;
  if (padMovement) {
    direction = _inputs->GetMove4DirectionRepeated(isFirstInput);
  } else {
    // Every direction is asked each frame, so that a press on any of them starts its
    // repetition; the first in priority order moves the cursor.
    static constexpr InputAction ORDER[4] = {InputAction::UP, InputAction::DOWN, InputAction::LEFT, InputAction::RIGHT};
    static constexpr Direction4 DIRECTIONS[4] = {Direction4::Up, Direction4::Down, Direction4::Left, Direction4::Right};
    for (int i = 0; i < 4; ++i) {
      bool first = false;
      if (_inputs->GetActionRepeated(ORDER[i], first) && direction == Direction4::None) {
        direction = DIRECTIONS[i];
        isFirstInput = first;
      }
    }
  }
  const bool moved = direction != Direction4::None;
  MoveSelection(direction, isFirstInput);

  if (fillStart || crossStart) _keyGestureOpen = true;
  if (!fillHeld && !crossHeld) _keyGestureOpen = false;

  if (fillStart) {
    _currentInteraction = SelectorInteraction::OK;
    Act(true, padMovement);
    return;
  }
  if (crossStart) _currentInteraction = SelectorInteraction::Cancel;
  if (moved && fillHeld && _keyGestureOpen) {
    Act(false, padMovement);  // a held fill key paints along the path
  } else if (crossStart || (crossHeld && moved && _keyGestureOpen)) {
    Act(crossStart, padMovement);  // a held cross key crosses along the path
  }
}

void GridSelector_PC::Act(bool isFirst, bool padMovement) {
  if (!_interactionHandler) return;
  if (!_interactionHandler->SelectCell(_selection, _currentInteraction, isFirst)) return;
  // The player must release and press again to keep moving.
  for (InputAction a : {InputAction::UP, InputAction::DOWN, InputAction::LEFT, InputAction::RIGHT})
    _inputs->StopRepetition(a);
  if (padMovement) _inputs->StopMoveRepetition();
}
