#include "core/game.h"
#include "story/game_state_ending.h"
#include "story/game_state_intro.h"

// The intro leads to the map, the ending back to the title.
GameStateIntro::GameStateIntro(Game* game) : SceneLoadingState(game, "Intro", static_cast<int>(Game::StateID::MAP)) {}
GameStateEnding::GameStateEnding(Game* game)
    : SceneLoadingState(game, "Ending", static_cast<int>(Game::StateID::TITLE)) {}
