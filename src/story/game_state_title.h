#pragma once
#include "core/game_state.h"

// The title screen: the game's name and a prompt; confirming goes to the world map.
class GameStateTitle : public GameState {
 public:
  explicit GameStateTitle(Game* game) : GameState(game, "Title") {}
  void Enter() override;
  void Update(float dt) override;
  void Unload() override;
};
