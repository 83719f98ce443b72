#pragma once
// The game's actions and their default bindings.
#include "input/input_manager.h"

enum class InputAction {
  UI_OK = 0,
  UI_CANCEL = 1,
  LEFT = 2,
  RIGHT = 3,
  UP = 4,
  DOWN = 5,
  PAUSE = 6,
  INVENTORY = 7,
  GRID_FILL = 8,
  GRID_CROSS = 9,
  TOGGLE_MUSIC = 10,
  NEXT_MUSIC = 11,
  NAVIGATION_PREVIOUS = 12,
  NAVIGATION_NEXT = 13,
  SELECT_NEXT_ENEMY = 14,
  SELECT_PREVIOUS_ENEMY = 15,
  // What on-screen controls carry when they stand for no action.
  NONE = 16,
};

// Binds the keyboard keys and pad buttons of every action, in the order that AnyActionStart
// walks: Escape is both UI_CANCEL and PAUSE, pad A both UI_OK and GRID_FILL, pad B both
// UI_CANCEL and GRID_CROSS. Directions have no pad button: the move stick gives them.
void BindGameKeys(Zuvo::InputManager<InputAction>& inputs);

// The manager is compiled once, in input_action.cpp.
extern template class Zuvo::InputManager<InputAction>;
