#pragma once
// Near the hero: every hit that lands or misses shows its effect here. A miss has one look; a
// hit and a critical hit show one of their variants, drawn from the looks random stream (seeded
// with the game, so a script replays the same effects, and never changing a fight's outcome).
#include "engine/component.h"
#include "level/fx/fx_id.h"
#include "toolkit/game_events.h"

class FxManager;

class FXHitPlayer : public engine::Component {
 public:
  // A little in front of the hero.
  static constexpr float DEPTH_OFFSET = -0.1f;

  FxManager* fxManager = nullptr;
  engine::Node* fxParent = nullptr;  // where the copies go; this object's parent when null

  static FxID KindOf(PlayerHitEvent::Feedback feedback);
  void OnPlayerHit(PlayerHitEvent e);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
