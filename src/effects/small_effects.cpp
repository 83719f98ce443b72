#include "effects/small_effects.h"

#include "core/game.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "toolkit/event_dispatcher.h"

void FXHeal::OnEnable() { Zuvo::EventDispatcher::Global().AddListener(this, &FXHeal::OnHeal); }
void FXHeal::OnDisable() { Zuvo::EventDispatcher::Global().RemoveListener(this, &FXHeal::OnHeal); }
void FXHeal::OnHeal(PlayerHealEvent) {
  if (fxRoot) fxRoot->SetActive(true);
}

void Vibrate::Start() {
  if (Game* game = Game::Get(); game && game->vibrations) game->vibrations->Play(vibrationType);
}

void TextRef::SetText(const std::string& text) {
  if (uguiText) uguiText->SetText(text);
}
