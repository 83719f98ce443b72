#pragma once
// The ending, in the "Ending" scene, played after the world's very last level: the closing
// story page by page. Its last page, or cancelling, goes back to the map, where the quests
// left still wait.
#include "story/scene_state.h"
#include "toolkit/game_events.h"

class EndingView;
namespace Zuvo {
class Injector;
}

class GameStateEnding : public SceneLoadingState {
 public:
  explicit GameStateEnding(Game* game) : SceneLoadingState(game, "Ending") {}
  void DeclareInjections(Zuvo::Injector& in);

  // The ending's scene is small: it loads at once.
  void Load() override;
  void Enter() override;
  void Exit() override;
  void Unload() override;
  void EndingFinished(EndingFinishedEvent e);

  EndingView* view = nullptr;

 private:
  bool _listening = false;
};
