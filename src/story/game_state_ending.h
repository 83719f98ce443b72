#pragma once
#include "story/scene_state.h"

// The ending pages, in the "Ending" scene.
class GameStateEnding : public SceneLoadingState {
 public:
  explicit GameStateEnding(Game* game);
};
