#pragma once
// The whole game run headless for a benchmark: a fixed frame step, key presses as a player
// makes them, and waiting for a state of the game root.
#include "core/game.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace bench {

inline constexpr float kDt = 1.0f / 60.0f;

// Down for one frame, up the next.
inline void Press(engine::KeyCode key) {
  engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, true); });
  engine::Engine::Frame(kDt);
  engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, false); });
  engine::Engine::Frame(kDt);
}

// The game root runs state `id`, with no change of state under way.
inline bool InState(Game::StateID id) {
  Game* g = Game::Get();
  return g && g->IsRunning() && g->states.GetCurrentState() == g->states.GetState(id) && !g->states.IsChanging();
}

// Frames until the game is in state `id`; false after 2000 frames without.
inline bool RunUntil(Game::StateID id) {
  for (int i = 0; i < 2000; ++i) {
    if (InState(id)) return true;
    engine::Engine::Frame(kDt);
  }
  return false;
}

}  // namespace bench
