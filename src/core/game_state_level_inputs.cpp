#include "core/game_state_level_inputs.h"

#include "core/game.h"

GameStateLevelInputs::GameStateLevelInputs(int levelIndex_, std::string levelName_, bool isLastLevel_, BiomeID biome_,
                                           const Quest* quest_)
    : levelName(std::move(levelName_)),
      isLastLevel(isLastLevel_),
      biome(biome_),
      levelIndex(levelIndex_),
      quest(quest_) {
  Game* game = Game::Get();
  isAlreadyDone = game && game->save.IsLevelDone(levelName);
}
