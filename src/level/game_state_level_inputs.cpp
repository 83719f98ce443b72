#include "level/game_state_level_inputs.h"

GameStateLevelInputs::GameStateLevelInputs(int levelIndex_, std::string levelName_, bool isLastLevel_, BiomeID biome_,
                                           const Quest* quest_)
    : levelName(std::move(levelName_)), isLastLevel(isLastLevel_), biome(biome_), levelIndex(levelIndex_), quest(quest_) {
  // The save record arrives with the save file; until then no level counts as done before.
  isAlreadyDone = false;
}
