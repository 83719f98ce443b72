#pragma once
// The intro, in the "Intro" scene: the opening story, then the choice of hero. The chosen hero
// and the starting gold go into the save, which is written at once; then the map.
#include "story/scene_state.h"
#include "toolkit/game_events.h"

class ViewIntro;
namespace Zuvo {
class Injector;
}

class GameStateIntro : public SceneLoadingState {
 public:
  explicit GameStateIntro(Game* game) : SceneLoadingState(game, "Intro") {}
  void DeclareInjections(Zuvo::Injector& in);

  void Enter() override;
  void Exit() override;
  void Unload() override;
  void Play(PlayEvent e);

  ViewIntro* view = nullptr;

 private:
  bool _listening = false;
};
