#pragma once
// The grid cursor's logic: reads the input manager once per frame, moves the cursor through the
// grid view and hands every cell action to its handler (the level). Three ways of playing:
// pointer strokes that paint along one row or column, the keyboard, and a game pad. The
// selector never knows what a cell holds; the handler decides, and a true answer stops the
// current gesture's hand-over for the frame and the key repetition.
#include <cstdint>

#include "engine/math.h"
#include "grid_view/cell_status.h"
#include "grid_view/i_grid_view.h"
#include "input/direction.h"
#include "input/i_input_manager.h"
#include "input/input_action.h"
#include "toolkit/property.h"

class IGridSelectorHandler {
 public:
  virtual ~IGridSelectorHandler() = default;
  // Applies the gesture's action to one cell. `isFirstInteraction` is true for the cell that
  // starts a gesture (the handler decides the action there). True stops the gesture's
  // hand-over for this frame and the key repetition.
  virtual bool SelectCell(engine::Int2 cellCoord, SelectorInteraction interaction, bool isFirstInteraction) = 0;
};

class IGridSelector {
 public:
  virtual ~IGridSelector() = default;
  virtual void SetInteractable(bool interactable) = 0;
  virtual void Select(int x, int y) = 0;
};

class GridSelector_PC : public IGridSelector {
 public:
  using Inputs = Zuvo::IInputManager<InputAction>;

  // Either may be null: without a view nothing moves, without a handler actions are dropped.
  GridSelector_PC(IGridView* gridView, IGridSelectorHandler* interactionHandler);

  // What the selector reads: the input manager, and whether a pointer fills (set) or crosses
  // (clear). Without a touch-fill flag a pointer fills. The level wires the game's own.
  void SetInputs(Inputs* inputs, const Property::PropertyBool* isTouchControlFill);

  // Once per frame while the level runs.
  void Update();

  void Select(int x, int y) override;
  void SetSelection(engine::Int2 v);
  // One step of the cursor: a first press wraps round the grid, a repeat stops at its edge.
  void MoveSelection(Zuvo::Direction4 moveDirection, bool isFirstInput);
  engine::Int2 Selection() const { return _selection; }

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) override { _interactable = interactable; }

  // Forgets any stroke or key gesture in progress: a new level starts from nothing.
  void ResetStroke();

  // A right-button drag crosses whatever the touch-fill flag says (mouse players have two
  // buttons; the flag is for touch screens).
  bool rightButtonCrosses = true;

  // What the current pointer stroke looks like (tests, debugging).
  bool HasStroke() const { return _hasInitialSelection; }
  Zuvo::Direction2 StrokeDirection() const { return _mouseInteractionDirection; }

 private:
  void UpdatePointerStroke();
  void UpdateKeyDecision(bool padMovement);
  void TrackFrozenKeys();
  bool HandOver(engine::Int2 cell, bool isFirst);
  void Act(bool isFirst, bool padMovement);

  bool _interactable = false;
  IGridView* _gridView = nullptr;
  IGridSelectorHandler* _interactionHandler = nullptr;
  Inputs* _inputs = nullptr;
  const Property::PropertyBool* _isTouchControlFill = nullptr;

  engine::Int2 _selection{0, 0};
  SelectorInteraction _currentInteraction = SelectorInteraction::None;

  // Pointer stroke.
  engine::Int2 _mouseInitialSelection{0, 0};
  bool _hasInitialSelection = false;
  Zuvo::Direction2 _mouseInteractionDirection = Zuvo::Direction2::None;
  int _touchCellIndexMin = 0;
  int _touchCellIndexMax = 0;
  int _strokeButton = 0;  // 0 the left button or a finger, 1 the right button

  // A fill or cross press was seen while the selector listened, and a key is still held: only
  // then does a held key paint along the cursor's path. A press made while the grid was frozen
  // never paints with an earlier gesture's action.
  bool _keyGestureOpen = false;
};
