#pragma once
// What the cursor logic knows of the grid it drives: moving the cursor, finding the cell under
// a screen position, and the grid's size. Cells are (x, y), x the column from the left, y the
// row from the bottom.
#include "engine/math.h"

class IGridView {
 public:
  virtual ~IGridView() = default;

  // Moves the cursor to the cell and highlights its row and column clues.
  virtual void Select(int x, int y) = 0;
  // The cell under a screen position (window pixels, y down); true when it lies inside the
  // grid. The coordinates are written even outside (negative, or past the last index).
  virtual bool GetCellCoords(engine::Vec2 cursorPos, engine::Int2& coords) const = 0;
  // The same test, with the coordinates clamped into the grid; returns whether the point was
  // inside before clamping.
  virtual bool GetCellCoordsConstrained(engine::Vec2 cursorPos, engine::Int2& coords) const = 0;
  virtual int GetHorizontalCellCount() const = 0;
  virtual int GetVerticalCellCount() const = 0;
  virtual bool IsCoordInside(engine::Int2 coords) const = 0;
};
