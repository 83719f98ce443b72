#pragma once
// The opponents of one level and the rules of the fight, as plain data: the three kinds of
// level, the monsters' lives split by their weights, their attack timers, damage that passes
// from the front monster to the next, and the order of the places. The level state plays what
// happens here on its views (attack animations, hit effects, coins, tweens between places).
#include <string>
#include <vector>

enum class LevelKind { Monster = 0, Boss = 1, Chest = 2 };

const char* LevelKindName(LevelKind kind);  // "monster", "boss", "chest"

// One monster as the level content describes it.
struct MonsterStats {
  int weight = 1;           // share of the total life; below 1 counts as 1
  float attackPeriod = 10;  // seconds between timed attacks; 0 or less: no timed attack
};

struct MonsterInstance {
  int slot = 0;  // which of the content's templates it is (0 to 2), whatever place it holds
  int maxLife = 0;
  int currentLife = 0;
  float attackPeriod = 0;
  float attackTimer = 0;  // seconds charged towards the next attack, 0 to attackPeriod

  bool IsDead() const { return currentLife <= 0; }
  float LifeRatio() const { return maxLife > 0 ? static_cast<float>(currentLife) / maxLife : 0.0f; }
  float AttackRatio() const { return !IsDead() && attackPeriod > 0 ? attackTimer / attackPeriod : 0.0f; }
  bool ShouldAttack() const { return !IsDead() && attackPeriod > 0 && attackTimer >= attackPeriod; }
};

class Opponents {
 public:
  // What one call of Damage did to one monster.
  struct Hit {
    int index = 0;  // place index at the time of the hit (0 is the front)
    int dealt = 0;  // life points taken, also the gold it pays
    bool died = false;
  };

  // Sets up a level with `linesToFind` lines. A monster level takes the stats of one to three monsters, a boss
  // level one, a chest level none. Lives are truncate(w / S * (N - M)) + 1 each, the remainder
  // to the front monster, so that they add up to N; false with `error` when that cannot be
  // (fewer lines than monsters, or a count of stats that does not fit the kind).
  bool Setup(LevelKind kind, int linesToFind, const std::vector<MonsterStats>& stats, std::string& error);

  LevelKind Kind() const { return _kind; }
  const std::vector<MonsterInstance>& Monsters() const { return _monsters; }
  int MonsterCountAtStart() const { return static_cast<int>(_monsters.size()); }
  bool AllDead() const;
  // Indices (places) of the living monsters, front first.
  std::vector<int> Alive() const;

  // Charges monster `index`'s timer by `dt` (negative pushes it back; never below 0 or above
  // its period). True when the monster must attack now; its timer is then back at 0.
  bool ChargeTimer(int index, float dt);
  // Pushes monster `index`'s timer back by `fraction` of its period.
  void PushBackTimer(int index, float fraction);

  // Deals `damage` points from the front: each living monster in place order takes what it
  // can, the rest passes on. Appends one Hit per monster touched.
  void Damage(int damage, std::vector<Hit>& hits);

  // The order of places after a rotation. Exactly one alive: a dead front swaps with it, a
  // living front stays. Two alive and the front alive: the two swap. Otherwise the whole row
  // turns: clockwise brings the last monster to the front, counter-clockwise sends the front to
  // the end. Nothing turns in a chest level. True when anything moved.
  bool Rotate(bool clockwise);
  // After a hit killed the front monster: brings a living one forward (counter-clockwise when
  // the monster in the second place lives, else clockwise). True when anything moved.
  bool BringLivingForward();

 private:
  LevelKind _kind = LevelKind::Chest;
  std::vector<MonsterInstance> _monsters;
};

// The hero's life in half hearts, from 0 to the maximum of 6, 8 or 10 the save allows.
class HeroLife {
 public:
  void Reset(int maxLife);
  int Max() const { return _max; }
  int Current() const { return _current; }
  // Clamps to [0, Max]; true when the life changed.
  bool Set(int life);
  // The life after a hit of `damage` points; in zen mode a life below 2 becomes 2 (one heart),
  // so the hero cannot fall.
  int AfterHit(int damage, bool zenMode) const;

 private:
  int _max = 6;
  int _current = 6;
};

// How a monster's hit lands, from two draws of the play stream.
enum class HitFeedback { Miss = 0, Hit = 1, Critical = 2 };
// A miss when the first draw is below `missChance`; otherwise critical when a second draw is
// below `criticalChance`. `draw` gives uniform numbers in [0, 1], 1 included, so a chance of 1
// (a boss's critical) holds without a draw, as a chance of 0 never does.
template <class Draw>
HitFeedback RollHit(Draw&& draw, float missChance, float criticalChance) {
  if (draw() < missChance) return HitFeedback::Miss;
  if (criticalChance >= 1) return HitFeedback::Critical;
  return draw() < criticalChance ? HitFeedback::Critical : HitFeedback::Hit;
}
inline int HitDamage(HitFeedback feedback, int monsterDamage) {
  return feedback == HitFeedback::Miss ? 0 : feedback == HitFeedback::Critical ? 2 * monsterDamage : monsterDamage;
}

// What a chest level's mistakes cost: 1 gold, then one more each time, up to a cap.
class ChestPenalty {
 public:
  void Reset(int cap);
  int Next() const { return _next; }
  // The penalty of this mistake; the next one costs one more, up to the cap. The caller takes
  // it from the gold, which never goes below 0.
  int Take();

 private:
  int _next = 1;
  int _cap = 10;
};
