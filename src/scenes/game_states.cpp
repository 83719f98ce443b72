// The five top-level states, made for the game root when it starts.
#include "core/game.h"
#include "level/game_state_level.h"
#include "map/game_state_map.h"
#include "scenes/scenes.h"
#include "story/game_state_ending.h"
#include "story/game_state_intro.h"
#include "story/game_state_title.h"

namespace scenes {

void MakeGameStates(Game& game) {
  using ID = Game::StateID;
  game.AddState<ID::TITLE>(std::make_unique<GameStateTitle>(&game));
  game.AddState<ID::INTRO>(std::make_unique<GameStateIntro>(&game));
  game.AddState<ID::MAP>(std::make_unique<GameStateMap>(&game));
  game.AddState<ID::LEVEL>(std::make_unique<GameStateLevel>(&game));
  game.AddState<ID::ENDING>(std::make_unique<GameStateEnding>(&game));
}

}  // namespace scenes
