#pragma once
// How the UI's input modules reach the game's input manager: the scene that builds them hands
// them a function that finds it, since the manager is made after the modules (null until then).
#include <functional>

#include "input/input_action.h"

using InputManagerLink = std::function<Zuvo::IInputManager<InputAction>*()>;

inline Zuvo::IInputManager<InputAction>* Resolve(const InputManagerLink& link) { return link ? link() : nullptr; }
