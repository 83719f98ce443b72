#include "effects/iteration_effects.h"

#include "core/effects.h"
#include "core/game.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/button.h"

void Iteration_Effects::Update() {
  const Game* game = Game::Get();
  if (!game || !game->IsRunning()) Effects::Update(engine::Time::DeltaTime());
}

void Iteration_Effects_ButtonFade::Start() {
  _button = GetNode()->GetComponent<engine::ui::Button>();
  if (_button) _click = _button->onClick.Subscribe([this] { Effects::FadeScreen(duration, from, to); });
}

void Iteration_Effects_ButtonFade::OnDestroy() {
  if (_button) _button->onClick.Unsubscribe(_click);
}
