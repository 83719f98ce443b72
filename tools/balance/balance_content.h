#pragma once
// Reading what the balance run plays from a content folder, the way the game reads it: the
// world map for the levels in map order (biome, quest), each level's record and picture, the
// tuning ("Tweak") and the drop tables.
#include <string>
#include <vector>

#include "balance_level.h"

namespace balance {

// False when the map, the tuning or the drop tables cannot be read; a level whose record or
// picture cannot be read is left out. Every problem is one line in `errors`.
bool ReadBalanceContent(const std::string& contentDir, std::vector<BalanceLevel>& levels, BalanceRules& rules,
                        std::vector<std::string>& errors);

}  // namespace balance
