#include "level/views/enemy_box_view.h"

#include <algorithm>
#include <cmath>

#include "core/cvar_list.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr float IDLE_FRAME_TIME = 0.5f;
constexpr float HIT_TIME = 0.35f;
constexpr float ATTACK_TIME = 0.7f;
constexpr float ATTACK_CONTACT_AT = 0.35f;  // share of the attack at which it lands
constexpr float ATTACK_REACH = 0.3f;        // share of the way to the hero a lunge covers
constexpr float DEATH_FADE_TIME = 1.0f;
constexpr float CHEST_GLINT_TIME = 1.2f;
constexpr float MONSTER_SIDE = 256;  // canvas units: 32-pixel art at eight units a pixel
constexpr float BOSS_SIDE = 336;     // 48-pixel art at seven
constexpr float CHEST_SIDE = 256;

engine::ui::RectTransform* Rect(engine::Node* node) {
  return node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
}

float Ease(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void EnemyBoxView::ShowLevel(LevelKind kind, const std::vector<std::string>& templates,
                             const std::string& chestSoilSprite) {
  _kind = kind;
  _count = kind == LevelKind::Chest ? 0 : static_cast<int>(std::min<size_t>(templates.size(), PLACES));
  _switchTime = MONSTER_SWITCH_DURATION;
  _frozen = false;
  _shot = {};
  if (projectile) projectile->GetNode()->SetActive(false);
  if (frozenOverlay) frozenOverlay->GetNode()->SetActive(false);
  if (monstersRoot) monstersRoot->SetActive(kind != LevelKind::Chest);
  if (chestRoot) chestRoot->SetActive(kind == LevelKind::Chest);
  const float side = kind == LevelKind::Boss ? BOSS_SIDE : MONSTER_SIDE;
  for (int slot = 0; slot < PLACES; ++slot) {
    SlotState& s = _slots[slot];
    s = SlotState{};
    const bool used = slot < _count;
    if (slotNodes[slot]) slotNodes[slot]->SetActive(used);
    if (bars[slot].root) bars[slot].root->SetActive(used);
    if (!used) continue;
    const std::string folder =
        std::string(kind == LevelKind::Boss ? "Art/Bosses/" : "Art/Monsters/") + templates[slot] + "/";
    static const char* const names[FRAMES] = {"idle_0", "idle_1", "hit", "attack", "projectile", "blast"};
    const int frameCount = kind == LevelKind::Boss ? FRAMES : PROJECTILE;
    for (int f = 0; f < frameCount; ++f) s.frames[f] = engine::Sprite::Load(folder + names[f], 1);
    if (auto* rect = Rect(slotNodes[slot])) rect->SetSizeDelta({side, side});
    if (slotSprites[slot]) slotSprites[slot]->SetColor(engine::Color::White());
    ShowFrame(slot, IDLE_0);
  }
  if (kind == LevelKind::Chest) {
    if (chestSoil) {
      chestSoil->SetSprite(chestSoilSprite.empty() ? nullptr : engine::Sprite::Load(chestSoilSprite, 1));
      chestSoil->SetEnabled(chestSoil->GetSprite() != nullptr);
    }
    _chestFrame.clear();
    ShowChestFrame("closed_0");
    if (chestSprite)
      if (auto* rect = Rect(chestSprite->GetNode())) rect->SetSizeDelta({CHEST_SIDE, CHEST_SIDE});
  }
  std::vector<int> order;
  for (int p = 0; p < _count; ++p) order.push_back(p);
  ArrangePlaces(order, false);
}

engine::Vec2 EnemyBoxView::PlacePosition(int place) const {
  // One monster stands in the middle; two side by side, the front one forward; three with the
  // front in the middle and the others behind it.
  static const engine::Vec2 two[] = {{-70, -10}, {130, 40}};
  static const engine::Vec2 three[] = {{0, -20}, {-140, 50}, {140, 50}};
  if (_count == 2) return two[std::clamp(place, 0, 1)];
  if (_count == 3) return three[std::clamp(place, 0, 2)];
  return {0, 0};
}

float EnemyBoxView::PlaceScale(int place) const {
  const core::CVarList* tuning = core::CVarList::Get();
  if (place > 0) return tuning->backgroundMonstersScale;
  return _count > 1 ? tuning->fontMonsterScale : 1.0f;
}

void EnemyBoxView::ArrangePlaces(const std::vector<int>& slotAtPlace, bool animate) {
  const core::CVarList* tuning = core::CVarList::Get();
  for (int place = 0; place < static_cast<int>(slotAtPlace.size()) && place < PLACES; ++place) {
    const int slot = slotAtPlace[place];
    if (slot < 0 || slot >= _count || !slotNodes[slot]) continue;
    _placeOfSlot[slot] = place;
    SlotState& s = _slots[slot];
    auto* rect = Rect(slotNodes[slot]);
    s.from = animate && rect ? rect->AnchoredPosition() : PlacePosition(place);
    s.to = PlacePosition(place);
    s.scaleFrom = animate ? slotNodes[slot]->LocalScale().x : PlaceScale(place);
    s.scaleTo = PlaceScale(place);
    // The monsters behind are greyed; the front one is in full colour.
    if (slotSprites[slot] && s.pose != Pose::Dying && s.pose != Pose::Dead) {
      const engine::Color tint = place > 0 ? tuning->backgroundMonstersColor : engine::Color::White();
      slotSprites[slot]->SetColor({tint.r, tint.g, tint.b, 1});
    }
    // The front monster is drawn over the others.
    slotNodes[slot]->SetSiblingIndex(PLACES - 1 - place);
  }
  _switchTime = animate ? 0 : MONSTER_SWITCH_DURATION;
  if (!animate) {
    for (int slot = 0; slot < _count; ++slot) {
      if (auto* rect = Rect(slotNodes[slot])) rect->SetAnchoredPosition(_slots[slot].to);
      if (slotNodes[slot]) slotNodes[slot]->SetLocalScale({_slots[slot].scaleTo, _slots[slot].scaleTo, 1});
    }
  }
  // Bars follow places: they stand under each place.
  for (int place = 0; place < _count; ++place) {
    if (auto* rect = Rect(bars[place].root)) {
      const float side = (_kind == LevelKind::Boss ? BOSS_SIDE : MONSTER_SIDE) * PlaceScale(place);
      rect->SetAnchoredPosition(PlacePosition(place) + engine::Vec2{0, -side / 2 - 24});
    }
  }
}

void EnemyBoxView::SetBars(int place, float lifeRatio, float attackRatio) {
  if (place < 0 || place >= PLACES) return;
  Bars& b = bars[place];
  auto width = [&](float ratio) { return b.fullWidth * std::clamp(ratio, 0.0f, 1.0f); };
  if (b.lifeFill) b.lifeFill->SetSizeDelta({width(lifeRatio), b.lifeFill->SizeDelta().y});
  if (b.attackFill) b.attackFill->SetSizeDelta({width(attackRatio), b.attackFill->SizeDelta().y});
}

void EnemyBoxView::HideBars(int place) {
  if (place >= 0 && place < PLACES && bars[place].root) bars[place].root->SetActive(false);
}

void EnemyBoxView::ShowFrame(int slot, Frame frame) {
  if (slot < 0 || slot >= _count || !slotSprites[slot] || _slots[slot].shown == frame) return;
  _slots[slot].shown = frame;
  slotSprites[slot]->SetSprite(_slots[slot].frames[frame]);
  // Art that failed to load (reported once by the loader) shows nothing rather than a blank box.
  slotSprites[slot]->SetEnabled(_slots[slot].frames[frame] != nullptr);
}

void EnemyBoxView::ShowChestFrame(const char* frame) {
  if (!chestSprite || _chestFrame == frame) return;
  _chestFrame = frame;
  chestSprite->SetSprite(engine::Sprite::Load(std::string("Art/Chest/") + frame, 1));
  chestSprite->SetEnabled(chestSprite->GetSprite() != nullptr);
}

void EnemyBoxView::PlayHit(int slot) {
  if (slot < 0 || slot >= _count || _slots[slot].pose == Pose::Dead) return;
  SlotState& s = _slots[slot];
  if (s.pose == Pose::Attack) return;  // the lunge goes on; its end shows the idle pose again
  s.pose = Pose::Hit;
  s.time = 0;
  ShowFrame(slot, HIT);
}

void EnemyBoxView::PlayDeath(int slot) {
  if (slot < 0 || slot >= _count) return;
  _slots[slot].pose = Pose::Dying;
  _slots[slot].time = 0;
  ShowFrame(slot, HIT);
}

void EnemyBoxView::PlayAttack(int slot, std::function<void()> contact, std::function<void()> finished) {
  if (slot < 0 || slot >= _count) {
    if (contact) contact();
    if (finished) finished();
    return;
  }
  SlotState& s = _slots[slot];
  s.pose = Pose::Attack;
  s.time = 0;
  s.contacted = false;
  s.contact = std::move(contact);
  s.finished = std::move(finished);
  ShowFrame(slot, ATTACK);
}

void EnemyBoxView::Shoot(bool special, engine::Vec2 target, float duration, std::function<void()> arrived) {
  _shot.flying = true;
  _shot.from = PlacePosition(0) + engine::Vec2{-60, 40};
  _shot.to = special ? target : HeroPoint();
  _shot.time = 0;
  _shot.duration = std::max(0.05f, duration);
  _shot.arrived = std::move(arrived);
  if (!_count) return;
  ShowFrame(0, ATTACK);
  _slots[0].pose = Pose::Hit;  // back to idle after a moment
  _slots[0].time = 0;
  if (projectile) {
    projectile->SetSprite(_slots[0].frames[special ? BLAST : PROJECTILE]);
    projectile->SetEnabled(projectile->GetSprite() != nullptr);
    projectile->GetNode()->SetActive(true);
    if (auto* rect = Rect(projectile->GetNode())) rect->SetAnchoredPosition(_shot.from);
  }
}

void EnemyBoxView::PlayChestHit() {
  _chestJolt = 0;
  ShowChestFrame("hit");
}

void EnemyBoxView::OpenChest() {
  _chestJolt = 2;  // stays open
  ShowChestFrame("open");
}

void EnemyBoxView::SetFrozen(bool frozen) {
  _frozen = frozen;
  if (frozenOverlay) frozenOverlay->GetNode()->SetActive(frozen);
  for (int slot = 0; slot < _count; ++slot) {
    if (!slotSprites[slot] || _slots[slot].pose == Pose::Dying || _slots[slot].pose == Pose::Dead) continue;
    // A frozen monster turns icy blue; thawed, it takes its place's tint back.
    const engine::Color ice{0.62f, 0.85f, 1.0f, 1};
    const engine::Color normal =
        _placeOfSlot[slot] > 0 ? core::CVarList::Get()->backgroundMonstersColor : engine::Color::White();
    slotSprites[slot]->SetColor(frozen ? ice : engine::Color{normal.r, normal.g, normal.b, 1});
  }
}

engine::Vec2 EnemyBoxView::LocalPointOfWorld(engine::Vec2 world) const {
  const engine::Camera* camera = engine::Camera::Main();
  const auto* self = GetNode()->GetComponent<engine::ui::RectTransform>();
  engine::Vec2 local{0, 0};
  if (!camera || !self) return local;
  const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  self->ScreenToLocal({screen.x, screen.y}, local);
  return local;
}

engine::Vec2 EnemyBoxView::HeroPoint() const {
  const auto* self = GetNode()->GetComponent<engine::ui::RectTransform>();
  const auto* hero = heroTarget ? heroTarget->GetComponent<engine::ui::RectTransform>() : nullptr;
  engine::Vec2 local{-900, 0};  // far to the left, where the hero stands
  if (!self || !hero) return local;
  engine::Vec2 corners[4];
  hero->GetScreenCorners(corners);
  self->ScreenToLocal((corners[0] + corners[2]) * 0.5f, local);
  return local;
}

void EnemyBoxView::Update() {
  const float dt = engine::Time::DeltaTime();  // the game's clock: a paused level holds still
  if (dt <= 0) return;
  if (_switchTime < MONSTER_SWITCH_DURATION) {
    _switchTime = std::min(_switchTime + dt, MONSTER_SWITCH_DURATION);
    const float k = Ease(_switchTime / MONSTER_SWITCH_DURATION);
    for (int slot = 0; slot < _count; ++slot) {
      const SlotState& s = _slots[slot];
      if (auto* rect = Rect(slotNodes[slot])) rect->SetAnchoredPosition(s.from + (s.to - s.from) * k);
      const float scale = s.scaleFrom + (s.scaleTo - s.scaleFrom) * k;
      if (slotNodes[slot]) slotNodes[slot]->SetLocalScale({scale, scale, 1});
    }
  }
  if (!_frozen) _idleClock += dt;
  for (int slot = 0; slot < _count; ++slot) UpdateSlot(slot, dt);
  UpdateShot(dt);
  if (_kind == LevelKind::Chest && chestSprite) UpdateChest(dt);
}

void EnemyBoxView::UpdateChest(float dt) {
  if (_chestJolt < 1) {
    _chestJolt = std::min(1.0f, _chestJolt + dt / HIT_TIME);
    if (auto* rect = Rect(chestSprite->GetNode()))
      rect->SetAnchoredPosition({std::sin(_chestJolt * 30) * 10 * (1 - _chestJolt), 0});
  } else if (_chestJolt == 1) {
    // Closed, a glint runs over the lid now and then.
    ShowChestFrame(std::fmod(_idleClock, CHEST_GLINT_TIME * 2) >= CHEST_GLINT_TIME * 1.7f ? "closed_1" : "closed_0");
  }
}

void EnemyBoxView::UpdateSlot(int slot, float dt) {
  SlotState& s = _slots[slot];
  auto* rect = Rect(slotNodes[slot]);
  switch (s.pose) {
    case Pose::Idle:
      if (!_frozen) {
        const int frame = static_cast<int>(std::floor((_idleClock + slot * 0.23f) / IDLE_FRAME_TIME)) & 1;
        ShowFrame(slot, frame ? IDLE_1 : IDLE_0);
      }
      break;
    case Pose::Hit:
      s.time += dt;
      if (rect && _switchTime >= MONSTER_SWITCH_DURATION)
        rect->SetAnchoredPosition(s.to + engine::Vec2{std::sin(s.time * 60) * 8 * (1 - s.time / HIT_TIME), 0});
      if (s.time >= HIT_TIME) {
        s.pose = Pose::Idle;
        if (rect && _switchTime >= MONSTER_SWITCH_DURATION) rect->SetAnchoredPosition(s.to);
      }
      break;
    case Pose::Attack: {
      s.time += dt;
      const float t = std::min(1.0f, s.time / ATTACK_TIME);
      const float reach = std::sin(t * 3.14159265f) * ATTACK_REACH;
      if (rect) rect->SetAnchoredPosition(s.to + (HeroPoint() - s.to) * reach);
      if (!s.contacted && t >= ATTACK_CONTACT_AT) {
        s.contacted = true;
        if (auto contact = std::move(s.contact)) contact();
      }
      if (t >= 1) {
        s.pose = Pose::Idle;
        if (rect) rect->SetAnchoredPosition(s.to);
        if (auto finished = std::move(s.finished)) finished();
      }
      break;
    }
    case Pose::Dying:
      s.time += dt;
      if (slotSprites[slot]) slotSprites[slot]->SetColor({1, 1, 1, std::max(0.0f, 1 - s.time / DEATH_FADE_TIME)});
      if (s.time >= DEATH_FADE_TIME) {
        s.pose = Pose::Dead;
        if (slotNodes[slot]) slotNodes[slot]->SetActive(false);
      }
      break;
    case Pose::Dead: break;
  }
}

void EnemyBoxView::UpdateShot(float dt) {
  if (!_shot.flying) return;
  _shot.time += dt;
  const float t = std::min(1.0f, _shot.time / _shot.duration);
  if (projectile) {
    if (auto* rect = Rect(projectile->GetNode())) {
      // A shallow arc on the way.
      const engine::Vec2 p =
          _shot.from + (_shot.to - _shot.from) * t + engine::Vec2{0, std::sin(t * 3.14159265f) * 120};
      rect->SetAnchoredPosition(p);
    }
  }
  if (t < 1) return;
  _shot.flying = false;
  if (projectile) projectile->GetNode()->SetActive(false);
  if (auto arrived = std::move(_shot.arrived)) arrived();
}
