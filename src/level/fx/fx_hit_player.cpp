#include "level/fx/fx_hit_player.h"

#include "engine/node.h"
#include "engine/random.h"
#include "level/fx/fx_manager.h"
#include "level/fx/fx_play.h"
#include "toolkit/event_dispatcher.h"

FxID FXHitPlayer::KindOf(PlayerHitEvent::Feedback feedback) {
  switch (feedback) {
    case PlayerHitEvent::Feedback::Miss: return FxID::HitMiss;
    case PlayerHitEvent::Feedback::Hit: return FxID::HitNormal;
    case PlayerHitEvent::Feedback::Critical: return FxID::HitCritical;
  }
  return FxID::HitMiss;
}

void FXHitPlayer::OnEnable() { Zuvo::EventDispatcher::Global().AddListener(this, &FXHitPlayer::OnPlayerHit); }
void FXHitPlayer::OnDisable() { Zuvo::EventDispatcher::Global().RemoveListener(this, &FXHitPlayer::OnPlayerHit); }

void FXHitPlayer::OnPlayerHit(PlayerHitEvent e) {
  if (!fxManager) return;
  const FxID id = KindOf(e.feedback);
  engine::Node* parent = fxParent ? fxParent : GetNode()->Parent();
  engine::Node* fx =
      fxManager->Spawn(id, GetNode()->WorldPosition() + engine::Vec3(0, 0, DEPTH_OFFSET), nullptr, parent);
  if (!fx || id == FxID::HitMiss) return;
  if (auto* variants = fx->GetComponent<FxVariants>(); variants && variants->Count() > 0)
    variants->ShowOne(engine::Random::Looks().Range(variants->Count()));
}
