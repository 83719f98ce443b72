#pragma once
// A player's own puzzle file, played as a free level (`nonoquest --puzzle FILE`): any format the
// puzzle tool reads. It must have exactly one solution, which the solver settles within a few
// seconds, and a size the game frames; otherwise it is refused with a message saying why.
#include <memory>
#include <string>

#include "core/game_state_level_inputs.h"

namespace app {

// Reads and solves `file`. On success fills `out` (the level name is the puzzle's title, or the
// file's name); otherwise false with `message` for the player. Reads the game's table of grid
// sizes, so the content root must be set.
bool PrepareFreePuzzle(const std::string& file, double solveSeconds, FreePuzzle& out, std::string& message);

}  // namespace app
