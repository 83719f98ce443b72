#pragma once
#include "story/scene_state.h"

// The intro: story pages and the choice of hero, in the "Intro" scene.
class GameStateIntro : public SceneLoadingState {
 public:
  explicit GameStateIntro(Game* game);
};
