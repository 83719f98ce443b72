#pragma once
// What the board shows for a cell, what the selector reports, and what an action will do.

// Blank, a cross the player drew (it can be wrong), a fill (always a solution cell), or a
// cross the game put there (a wrong fill, or an empty cell uncovered); the last never changes.
enum class CellStatus { Blank = 0, Crossed = 1, Filled = 2, CrossedLocked = 3 };

// The fill input, the cross input (or a pointer in cross mode), or a pointer in fill mode.
enum class SelectorInteraction { None = 0, OK = 1, Cancel = 2, Select = 3 };

// Decided at the first cell of a stroke and kept for the rest of it.
enum class GridInteraction { None = 0, FillBlank = 1, CrossBlank = 2, ClearCross = 3, UseItem = 4, CancelItem = 5 };
