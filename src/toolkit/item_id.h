#pragma once
// The item ids live with the world map's data (quest rewards), which the puzzle tool reads too.
#include "world/item_id.h"
