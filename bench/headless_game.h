#pragma once
// The whole game run headless for a benchmark: a fixed frame step, key presses as a player
// makes them, and waiting for a state of the game root.
#include <cstdio>

#include "core/game.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "scenes/scenes.h"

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

// A failed start says why and shuts the engine down, like a finished run; main returns this.
inline int Fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  engine::Engine::Shutdown();
  return 1;
}

// Boots the game headless at 1920x1080, drawing nothing unless asked, and plays as a new player
// does up to the world map: past the title's input delay, a new game, its intro skipped, the
// girl chosen. False (said on stderr, the engine shut down) when a screen does not come.
inline bool StartNewGameOnTheMap() {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineOptions options;
  options.headless = true;
  if (!engine::Engine::Init(options)) return false;
  engine::Engine::SetRenderEveryFrame(false);
  engine::Localization::Init("english");
  scenes::RegisterAll();
  scenes::StartBoot({});
  if (!RunUntil(Game::StateID::TITLE)) return Fail("the title did not show"), false;
  for (int i = 0; i < 60 * 3; ++i) engine::Engine::Frame(kDt);  // the title takes no keys for 2.6 s
  Press(engine::Keys::Return);
  if (!RunUntil(Game::StateID::INTRO)) return Fail("the intro did not show"), false;
  Press(engine::Keys::Escape);
  Press(engine::Keys::Right);
  Press(engine::Keys::Return);
  if (!RunUntil(Game::StateID::MAP)) return Fail("the map did not show"), false;
  return true;
}

}  // namespace bench
