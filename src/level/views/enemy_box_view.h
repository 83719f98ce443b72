#pragma once
// The opponents beside the grid: up to three monsters on their places with a life bar and an
// attack bar under each place, a boss with its projectiles, or a chest on the biome's soil.
// It plays what the fight decides: monsters changing places, hits, attacks, deaths, shots and
// the chest's jolts. Its animations run on the game's scaled clock, so a paused level holds
// them; the callbacks of an attack or a shot arrive from its Update.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "level/combat/opponents.h"
#include "ui/view.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class EnemyBoxView : public View {
 public:
  static constexpr int PLACES = 3;
  // How long monsters take to change places; rotations wait while it runs.
  static constexpr float MONSTER_SWITCH_DURATION = 0.2f;

  struct Bars {
    engine::Node* root = nullptr;
    engine::ui::RectTransform* lifeFill = nullptr;
    engine::ui::RectTransform* attackFill = nullptr;
    float fullWidth = 0;
  };
  // Filled in by the scene builder.
  engine::Node* monstersRoot = nullptr;  // holds one node per template slot
  std::array<engine::Node*, PLACES> slotNodes{};
  std::array<engine::ui::Image*, PLACES> slotSprites{};
  std::array<Bars, PLACES> bars{};
  engine::Node* chestRoot = nullptr;
  engine::ui::Image* chestSprite = nullptr;
  engine::ui::Image* chestSoil = nullptr;
  engine::ui::Image* projectile = nullptr;
  engine::ui::Image* frozenOverlay = nullptr;
  // Where attacks and shots land: the hero's hearts.
  engine::Node* heroTarget = nullptr;

  // Shows the box of the level's kind. `templates` are the monster templates by slot (art under
  // "Art/Monsters/<template>/" or "Art/Bosses/<template>/").
  void ShowLevel(LevelKind kind, const std::vector<std::string>& templates, const std::string& chestSoilSprite);
  // Moves each monster to its place: `slotAtPlace[p]` is the slot now at place p.
  void ArrangePlaces(const std::vector<int>& slotAtPlace, bool animate);
  bool IsSwitching() const { return _switchTime < MONSTER_SWITCH_DURATION; }
  void SetBars(int place, float lifeRatio, float attackRatio);
  void HideBars(int place);

  void PlayHit(int slot);
  void PlayDeath(int slot);
  // The monster lunges at the hero; `contact` when it lands, `finished` when it is back.
  void PlayAttack(int slot, std::function<void()> contact, std::function<void()> finished);
  // The boss shoots at the hero, or (special) at `target` in this view's local canvas units.
  void Shoot(bool special, engine::Vec2 target, float duration, std::function<void()> arrived);
  void PlayChestHit();
  void OpenChest();
  void SetFrozen(bool frozen);
  // Where the coins a monster pays fly from: its slot's node.
  engine::Node* CoinAnchor(int slot) const { return slot >= 0 && slot < PLACES ? slotNodes[slot] : nullptr; }
  // A point of the level's world (a grid cell) in this view's local canvas units.
  engine::Vec2 LocalPointOfWorld(engine::Vec2 world) const;

 protected:
  void Update() override;

 private:
  enum class Pose { Idle, Hit, Attack, Dying, Dead };
  enum Frame { IDLE_0 = 0, IDLE_1, HIT, ATTACK, PROJECTILE, BLAST, FRAMES };
  struct SlotState {
    std::array<std::shared_ptr<engine::Sprite>, FRAMES> frames;  // loaded once per level
    int shown = -1;
    Pose pose = Pose::Idle;
    float time = 0;
    engine::Vec2 from, to;  // place change
    float scaleFrom = 1, scaleTo = 1;
    std::function<void()> contact, finished;
    bool contacted = false;
  };
  void ShowFrame(int slot, Frame frame);
  void ShowChestFrame(const char* frame);
  engine::Vec2 PlacePosition(int place) const;
  float PlaceScale(int place) const;
  engine::Vec2 HeroPoint() const;
  void UpdateSlot(int slot, float dt);
  void UpdateShot(float dt);
  void UpdateChest(float dt);

  LevelKind _kind = LevelKind::Chest;
  int _count = 0;
  std::array<SlotState, PLACES> _slots;
  std::array<int, PLACES> _placeOfSlot{0, 1, 2};
  float _switchTime = MONSTER_SWITCH_DURATION;
  float _idleClock = 0;
  float _chestJolt = 1;
  std::string _chestFrame;
  bool _frozen = false;
  struct Shot {
    bool flying = false;
    engine::Vec2 from, to;
    float time = 0, duration = 0;
    std::function<void()> arrived;
  } _shot;
};
