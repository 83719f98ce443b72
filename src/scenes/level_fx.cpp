// The level's effects: coins, hit bursts and the boss's blast, each a template whose copies the
// effects manager makes at every level load.
#include "scenes/level_fx.h"

#include "effects/anim_kinds.h"
#include "effects/small_effects.h"
#include "effects/timed_components.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "grid_view/sprite_grid_view.h"
#include "level/fx/fx_manager.h"
#include "level/fx/fx_play.h"
#include "ui/ui_builder.h"

namespace scenes {

namespace {
using engine::ui::TextAnchor;

engine::AnimationCurve Rising() { return engine::AnimationCurve::Linear(0, 0, 1, 1); }
// Full for most of the play, then gone.
engine::AnimationCurve FadingLate() {
  engine::AnimationCurve c({{0, 1, 0, 0}, {0.55f, 1, 0, 0}, {1, 0, 0, 0}});
  c.MakeLinear();
  return c;
}

template <class A>
A* AddAnim(engine::Node* node, float duration, engine::AnimationCurve curve) {
  auto* a = node->AddComponent<A>();
  a->duration = duration;
  a->animCurve = std::move(curve);
  return a;
}

// A UI effect: a rectangle that plays its animations when spawned and retires after `life`.
engine::Node* MakeUiFx(engine::Node* parent, const std::string& name, engine::Vec2 size, float life) {
  engine::Node* node = UI::MakeRect(parent, name, UI::Anchors::Point(0.5f, 0.5f), {0, 0}, size);
  node->AddComponent<FxPlay>();
  node->AddComponent<DisableAfterTime>()->lifetime = life;
  return node;
}

engine::ui::Image* AddPicture(engine::Node* node, const char* sprite) {
  auto* image = node->AddComponent<engine::ui::Image>();
  image->SetSprite(engine::Sprite::Load(sprite, 1));
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A coin paid by a hit monster, flying on an arc to the hero.
engine::Node* MakeCoinFx(engine::Node* parent) {
  constexpr float FLIGHT = 0.6f;
  engine::Node* node = MakeUiFx(parent, "FxCoin", {72, 72}, FLIGHT);
  AddPicture(node, "Art/UI/coin");
  AddAnim<AnimMoveToXY>(node, FLIGHT, Rising())->ySinOffsetFactor = 110;
  AddAnim<AnimScaleTo>(node, FLIGHT, Rising())->endValue = 0.55f;
  return node;
}

// A coin the chest takes: it hops off the gold display and fades, with the amount beside it.
engine::Node* MakeCoinLossFx(engine::Node* parent) {
  constexpr float LIFE = 0.7f;
  engine::Node* node = MakeUiFx(parent, "FxCoinLoss", {64, 64}, LIFE);
  AddPicture(node, "Art/UI/coin");
  AddAnim<AnimMoveToXY>(node, LIFE, Rising())->ySinOffsetFactor = 50;
  AddAnim<AnimAlpha>(node, LIFE, FadingLate());
  auto* text = UI::MakeText(node, "Amount", "", 44, {1.0f, 0.8f, 0.3f, 1}, TextAnchor::MiddleLeft,
                            UI::Anchors::Point(0.5f, 0.5f), {90, 0}, {120, 60});
  node->AddComponent<TextRef>()->uguiText = text;
  return node;
}

// A hit's burst near the hero: it pops and fades. `variants` pictures, one shown per hit.
engine::Node* MakeHitFx(engine::Node* parent, const std::string& name, float side,
                        std::initializer_list<const char*> variants) {
  constexpr float LIFE = 0.45f;
  engine::Node* node = MakeUiFx(parent, name, {side, side}, LIFE);
  AddAnim<AnimScale>(node, LIFE, Rising())->amplitude = 0.35f;
  auto* pick = node->AddComponent<FxVariants>();
  pick->root = node;
  for (const char* sprite : variants) {
    engine::Node* v = UI::MakeRect(node, "Variant", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    AddPicture(v, sprite);
    AddAnim<AnimAlpha>(v, LIFE, FadingLate());
  }
  pick->ShowOne(0);
  return node;
}

// Where the boss's blast lands on the grid, in the world: a ring that widens and fades.
engine::Node* MakeBlastFx(engine::Node* parent) {
  constexpr float LIFE = 0.5f;
  engine::Node* node = parent->CreateChild("FxBossBlast");
  node->SetLocalScale({0.6f, 0.6f, 1});
  auto* sprite = node->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::Sprite::Load("Art/Fx/blast", 1));
  sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  sprite->SetSize({1.6f, 1.6f});
  sprite->SetSortingOrder(6);
  node->AddComponent<FxPlay>();
  node->AddComponent<DisableAfterTime>()->lifetime = LIFE;
  AddAnim<AnimScaleTo>(node, LIFE, Rising())->endValue = 1.3f;
  AddAnim<AnimAlpha>(node, LIFE, FadingLate());
  return node;
}

}  // namespace

FxManager* BuildLevelFx(engine::Node* hud, SpriteGridView* grid) {
  engine::Node* layer = UI::MakeRect(hud, "Effects", UI::Anchors::Stretch(), {0, 0}, {0, 0});
  auto* fx = layer->AddComponent<FxManager>();
  fx->AddTemplate(FxID::Coin, MakeCoinFx);
  fx->AddTemplate(FxID::CoinLoss, MakeCoinLossFx);
  fx->AddTemplate(FxID::HitMiss, [](engine::Node* p) { return MakeHitFx(p, "FxHitMiss", 150, {"Art/Fx/hit_miss"}); });
  fx->AddTemplate(FxID::HitNormal, [](engine::Node* p) {
    return MakeHitFx(p, "FxHitNormal", 170, {"Art/Fx/hit_0", "Art/Fx/hit_1"});
  });
  fx->AddTemplate(FxID::HitCritical, [](engine::Node* p) {
    return MakeHitFx(p, "FxHitCritical", 230, {"Art/Fx/critical_0", "Art/Fx/critical_1"});
  });
  fx->AddTemplate(FxID::BossSpecial, MakeBlastFx);
  // Two lines at once pay two coins, and quick hands finish lines faster than a coin flies.
  fx->Prepare(FxID::Coin, layer, 8);
  fx->Prepare(FxID::CoinLoss, layer, 3);
  fx->Prepare(FxID::HitMiss, layer, 2);
  fx->Prepare(FxID::HitNormal, layer, 2);
  fx->Prepare(FxID::HitCritical, layer, 2);
  if (grid && grid->rootFx) fx->Prepare(FxID::BossSpecial, grid->rootFx, 2);
  return fx;
}

}  // namespace scenes
