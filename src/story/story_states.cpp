#include "core/game.h"
#include "story/game_state_ending.h"
#include "story/game_state_intro.h"

// The intro leads to the map, and so does the ending: the quests left on the map still wait.
GameStateIntro::GameStateIntro(Game* game) : SceneLoadingState(game, "Intro", static_cast<int>(Game::StateID::MAP)) {}
GameStateEnding::GameStateEnding(Game* game)
    : SceneLoadingState(game, "Ending", static_cast<int>(Game::StateID::MAP)) {}
