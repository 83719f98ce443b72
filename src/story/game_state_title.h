#pragma once
#include <string>

#include "core/game_state.h"

// The title screen: the game's name and a prompt; confirming goes to the world map. When the
// save had to put a damaged file aside at start, the first title says so, once.
class GameStateTitle : public GameState {
 public:
  explicit GameStateTitle(Game* game) : GameState(game, "Title") {}
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  void Unload() override;

  // The line about the save shown on this visit of the title; empty when there is none.
  const std::string& SaveNoticeText() const { return _saveNotice; }

 private:
  void ShowSaveNotice(const std::string& text);
  std::string _saveNotice;
};
