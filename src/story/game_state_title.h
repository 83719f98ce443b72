#pragma once
// The title screen: the game's name and its menu. The first entry starts a new game, or
// continues it once the hero has been chosen; the others open the credits or, on the desktop,
// close the game. When the save had to put a damaged file aside at start, the first title says
// so, once.
#include <string>

#include "core/game_state.h"
#include "toolkit/game_events.h"
#include "toolkit/timeline.h"

class ViewTitle;

namespace Zuvo {
class Injector;
}

class GameStateTitle : public GameState {
 public:
  // Between the choice of the first entry and the start of the change of screen.
  static constexpr float PLAY_DELAY = 0.8f;

  explicit GameStateTitle(Game* game) : GameState(game, "Title") {}
  void DeclareInjections(Zuvo::Injector& in);

  void Enter() override;
  void Exit() override;
  void LateUpdate(float dt) override;
  void Unload() override;

  // A game was started: the hero has been chosen.
  bool CanContinue() const;
  void OnMenuButton(MenuButtonEvent e);
  // Goes on from the title once `delay` seconds of the root's clock have passed.
  void PlayDelayed(float delay);

  ViewTitle* titleView = nullptr;

  // The line about the save shown on this visit of the title; empty when there is none.
  const std::string& SaveNoticeText() const { return _saveNotice; }

 private:
  void ShowSaveNotice(const std::string& text);
  std::string _saveNotice;
  void Leave();
  bool _mustExit = false;
  bool _listening = false;
  Zuvo::Timeline _playDelay;
};
