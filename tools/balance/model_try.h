#pragma once
// One try of one level by the model player, on a plain simulation clock: the game's board
// (LevelBoard) decides when lines complete, the game's Opponents, HeroLife and ChestPenalty
// fight, the game's DropSystem drops, and this class plays the level state's part around them
// (attacks on the hero, damage, drops on lines, items) as the level code does, without a scene.
#include <cstdint>
#include <deque>
#include <vector>

#include "balance_level.h"
#include "engine/random.h"
#include "level/combat/opponents.h"
#include "level/items/drop_system.h"
#include "level/level_board.h"
#include "persistence/inventory_list.h"
#include "reasoning_player.h"

namespace balance {

// How the model player plays. Times are the average player's of the content plan (its target
// solving times per size) multiplied by `pace`; wrong fills the plan's average count per size
// multiplied by `mistakes`.
struct PlayerProfile {
  double pace = 1;
  double mistakes = 1;
  bool useItems = true;
  std::vector<ItemID> bag;  // what the hero carries into the level
};

// What the model player's clock charges, in seconds of an average player. The time to work
// out a line grows with its length, faster than the length: the numbers are set so that the
// model's median on the game's pictures meets the plan's target per size (5x5 45 s, 10x10
// 2.5 min, 15x15 6 min, 20x15 9 min, 20x20 13 min).
struct Pace {
  // Reading a line that settles cells: 2.6 s up to 10 cells, then rising to 6.8 s at 20.
  static double Think(int lineLength);
  // Reading a line that teaches nothing.
  static double Scan(int lineLength) { return 0.06 * lineLength; }
  static constexpr double LOOK = 6;     // a first look over the clues before the first move
  static constexpr double FILL = 0.55;  // moving to a cell and filling it
  static constexpr double CROSS = 0.3;  // crossing a cell the player knows is empty
  // The wrong fills an average player makes on a level, by its larger side (5: 0.5 ... 20: 2.5
  // as the plan's model; 20x15 counts as 2).
  static double ExpectedMistakes(int width, int height);
};

// How long a hit keeps the grid frozen (and the attack timers stopped), as the level's views
// play it: a monster's lunge, a boss's shot, a chest's pause after a mistake.
constexpr float MONSTER_ATTACK_SECONDS = 0.7f;
constexpr float BOSS_SHOT_SECONDS = 0.5f;
constexpr float CHEST_PAUSE_SECONDS = 0.6f;
// The simulation's frame; the game's frames are shorter, which moves an attack by less than one.
constexpr float FRAME_SECONDS = 1.0f / 30;
// A try that runs this long is given up as lost (a picture line logic cannot finish).
constexpr float GIVE_UP_SECONDS = 4 * 3600;

struct TryResult {
  bool won = false;
  bool stalled = false;  // line logic could not finish the picture
  float seconds = 0;     // from the level's start to its end
  int mistakes = 0;
  int lifeLost = 0;  // life points taken by hits (potions not counted back)
  int goldLost = 0;  // a chest's penalties
  int itemsUsed = 0;
  int drops = 0;           // items dropped on the grid
  int collected = 0;       // drops picked up
  bool questHeld = false;  // the level's quest condition met, when it has a quest
};

class ModelTry : private LevelBoardHandler, private IDropSystemHandler {
 public:
  // The level and the rules are kept by reference: they must outlive the try.
  ModelTry(const BalanceLevel& level, const BalanceRules& rules, const PlayerProfile& profile, uint64_t seed);
  ModelTry(const BalanceLevel& level, BalanceRules&& rules, const PlayerProfile& profile, uint64_t seed) = delete;
  ModelTry(BalanceLevel&& level, const BalanceRules& rules, const PlayerProfile& profile, uint64_t seed) = delete;
  TryResult Play();

  // Seen by tests.
  const Opponents& Fight() const { return _opponents; }

 private:
  struct Action {
    puzzle::Int2 cell;
    bool fill = true;
    double delay = 0;  // seconds of the player's clock before it
  };
  enum class State { Play, Won, Lost };

  // LevelBoardHandler: the level state's answers to the board.
  bool IsItemInUse() const override { return false; }
  void CancelItemUse() override {}
  void UseTargettedItem(engine::Int2) override {}
  void OnMistake(engine::Int2 cell) override;
  void DamageMonster(int lines) override;
  void CollectDropOnLine(bool isRow, int lineIndex) override;
  void PlaySound(const char*) override {}
  bool IsAutoFillOn() const override { return false; }
  // IDropSystemHandler
  void DropItem(ItemID itemID, float dropLifeTime) override;

  void Frame(float dt);
  void AttackPlayer(int monsterIndex, bool fromTimer);
  void Hit();
  void SetPlayerLife(int life);
  void Freeze(float seconds);
  bool ShootBlast();
  void CleanDrops();
  void PlanNextActions();
  void DoNextAction();
  bool MakeMistake();
  void UseItems();
  bool UseFirst(ItemID id);
  void UseFire();
  void UseThunder();
  double Jitter();
  float Draw() { return _play.Value(); }

  const BalanceLevel& _level;
  const BalanceRules& _rules;
  PlayerProfile _profile;
  engine::RandomStream _play;    // the game's own draws: hits, drops, the boss's aim
  engine::RandomStream _player;  // the model player's: its speed and its slips
  puzzle::GridData _grid;
  LevelBoard _board;
  Opponents _opponents;
  HeroLife _life;
  ChestPenalty _chestPenalty;
  DropSystem _dropSystem;
  std::vector<Drop> _activeDrops;
  InventoryList _inventory;
  ReasoningPlayer _reasoner;
  std::deque<Action> _actions;
  State _state = State::Play;
  float _clock = 0;
  float _freezeLeft = 0;
  bool _timersActive = false;
  bool _monsterFrozen = false;
  int _linesToFind = 0;
  int _linesFound = 0;
  double _speed = 1;          // this try's player: faster or slower than the profile
  double _mistakeChance = 0;  // per fill
  double _countdown = 0;      // player's seconds until the next action
  TryResult _result;
};

}  // namespace balance
