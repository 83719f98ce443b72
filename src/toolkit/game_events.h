#pragma once
// The records the game sends over the event dispatcher. Small values passed by copy; a record
// is dispatched by its exact type only.
#include <string>

#include "engine/math.h"
#include "toolkit/button_id.h"
#include "toolkit/gender.h"
#include "toolkit/item_id.h"

// A named moment of the game ("TELEPORT_DONE" when the map's teleport has finished).
struct GameEvent {
  std::string id;
  friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

// A click on a button that carries a free-form id ("ROTATE_MONSTER_CLOCKWISE", "tp3").
struct ButtonEvent {
  std::string id;
  friend bool operator==(const ButtonEvent&, const ButtonEvent&) = default;
};

// A press of a menu button (never sent for NONE).
struct MenuButtonEvent {
  Zuvo::ButtonID id = Zuvo::ButtonID::NONE;
  friend bool operator==(const MenuButtonEvent&, const MenuButtonEvent&) = default;
};

// The player confirmed the hero choice.
struct PlayEvent {
  Gender gender = Gender::None;
  friend bool operator==(const PlayEvent&, const PlayEvent&) = default;
};

struct EndingFinishedEvent {
  friend bool operator==(const EndingFinishedEvent&, const EndingFinishedEvent&) = default;
};

// Sent each time the level sets the player's life (in life points, two per heart).
struct PlayerLifeChangedEvent {
  int life = 0;
  friend bool operator==(const PlayerLifeChangedEvent&, const PlayerLifeChangedEvent&) = default;
};

// A monster's attack landed on the player.
struct PlayerHitEvent {
  enum class Feedback { Miss = 0, Hit = 1, Critical = 2 };
  Feedback feedback = Feedback::Miss;
  friend bool operator==(const PlayerHitEvent&, const PlayerHitEvent&) = default;
};

struct PlayerHealEvent {
  friend bool operator==(const PlayerHealEvent&, const PlayerHealEvent&) = default;
};

struct MonsterHitEvent {
  friend bool operator==(const MonsterHitEvent&, const MonsterHitEvent&) = default;
};

struct FreezeMonsterEvent {
  bool isFrozen = false;
  friend bool operator==(const FreezeMonsterEvent&, const FreezeMonsterEvent&) = default;
};

struct GiveCoinEvent {
  int count = 0;
  friend bool operator==(const GiveCoinEvent&, const GiveCoinEvent&) = default;
};

struct GiveItemEvent {
  ItemID itemID = ItemID::None;
  friend bool operator==(const GiveItemEvent&, const GiveItemEvent&) = default;
};

// A wrong cell cost gold in a chest level.
struct EventGoldLost {
  int currentGold = 0;
  int goldLost = 0;
  friend bool operator==(const EventGoldLost&, const EventGoldLost&) = default;
};

struct PlayerWonEvent {
  friend bool operator==(const PlayerWonEvent&, const PlayerWonEvent&) = default;
};

struct BossAttackFinishedEvent {
  friend bool operator==(const BossAttackFinishedEvent&, const BossAttackFinishedEvent&) = default;
};

struct BossSpecialAttackFinishedEvent {
  friend bool operator==(const BossSpecialAttackFinishedEvent&, const BossSpecialAttackFinishedEvent&) = default;
};

// The map's nearest waypoint changed or was refreshed.
struct MapProgressEvent {
  std::string name;
  engine::Int2 size;  // grid width, height
  bool isLevel = false;
  int number = 0;  // the level's index within its biome, plus one
  friend bool operator==(const MapProgressEvent&, const MapProgressEvent&) = default;
};
