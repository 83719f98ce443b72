#pragma once
// The biomes live with the world map's data, which the puzzle tool reads too.
#include "world/biome_id.h"
