#include "level/combat/opponents.h"

#include <algorithm>
#include <utility>

const char* LevelKindName(LevelKind kind) {
  switch (kind) {
    case LevelKind::Monster: return "monster";
    case LevelKind::Boss: return "boss";
    case LevelKind::Chest: return "chest";
  }
  return "chest";
}

bool Opponents::Setup(LevelKind kind, int linesToFind, const std::vector<MonsterStats>& stats, std::string& error) {
  _kind = kind;
  _monsters.clear();
  const int m = static_cast<int>(stats.size());
  if (kind == LevelKind::Chest) {
    if (m != 0) return error = "a chest level has no monsters", false;
    return true;
  }
  if (m < 1 || m > 3 || (kind == LevelKind::Boss && m != 1))
    return error = std::string("a ") + LevelKindName(kind) + " level cannot have " + std::to_string(m) + " monsters",
           false;
  if (linesToFind < m)
    return error = "the picture has " + std::to_string(linesToFind) + " lines to find, fewer than its " +
                   std::to_string(m) + " monsters",
           false;
  // Integer shares over the monsters that are there: a weight below 1 counts as 1, so the sum
  // is never 0 and every monster starts alive.
  long long total = 0;
  for (const MonsterStats& s : stats) total += std::max(1, s.weight);
  int given = 0;
  for (int i = 0; i < m; ++i) {
    MonsterInstance monster;
    monster.slot = i;
    monster.maxLife =
        static_cast<int>(std::max(1, stats[i].weight) * static_cast<long long>(linesToFind - m) / total) + 1;
    monster.currentLife = monster.maxLife;
    monster.attackPeriod = stats[i].attackPeriod;
    given += monster.maxLife;
    _monsters.push_back(monster);
  }
  _monsters[0].maxLife += linesToFind - given;
  _monsters[0].currentLife = _monsters[0].maxLife;
  return true;
}

bool Opponents::AllDead() const {
  return std::all_of(_monsters.begin(), _monsters.end(), [](const MonsterInstance& m) { return m.IsDead(); });
}

std::vector<int> Opponents::Alive() const {
  std::vector<int> alive;
  for (int i = 0; i < static_cast<int>(_monsters.size()); ++i)
    if (!_monsters[i].IsDead()) alive.push_back(i);
  return alive;
}

bool Opponents::ChargeTimer(int index, float dt) {
  if (index < 0 || index >= static_cast<int>(_monsters.size())) return false;
  MonsterInstance& monster = _monsters[index];
  if (monster.IsDead() || monster.attackPeriod <= 0) return false;
  monster.attackTimer = std::clamp(monster.attackTimer + dt, 0.0f, monster.attackPeriod);
  if (!monster.ShouldAttack()) return false;
  monster.attackTimer = 0;
  return true;
}

void Opponents::PushBackTimer(int index, float fraction) {
  if (index < 0 || index >= static_cast<int>(_monsters.size())) return;
  ChargeTimer(index, -fraction * _monsters[index].attackPeriod);
}

void Opponents::Damage(int damage, std::vector<Hit>& hits) {
  for (int i = 0; i < static_cast<int>(_monsters.size()) && damage > 0; ++i) {
    MonsterInstance& monster = _monsters[i];
    if (monster.IsDead()) continue;  // a dead monster still in front takes nothing
    const int dealt = std::min(damage, monster.currentLife);
    monster.currentLife -= dealt;
    damage -= dealt;
    hits.push_back({i, dealt, monster.IsDead()});
  }
}

bool Opponents::Rotate(bool clockwise) {
  if (_kind == LevelKind::Chest || _monsters.size() < 2) return false;
  const std::vector<int> alive = Alive();
  if (alive.size() == 1) {
    if (!_monsters[0].IsDead()) return false;
    std::swap(_monsters[0], _monsters[alive[0]]);
    return true;
  }
  if (alive.size() == 2 && alive[0] == 0) {
    std::swap(_monsters[alive[0]], _monsters[alive[1]]);
    return true;
  }
  if (clockwise) {
    std::rotate(_monsters.rbegin(), _monsters.rbegin() + 1, _monsters.rend());
  } else {
    std::rotate(_monsters.begin(), _monsters.begin() + 1, _monsters.end());
  }
  return true;
}

bool Opponents::BringLivingForward() {
  if (_kind == LevelKind::Chest || _monsters.empty() || !_monsters[0].IsDead() || AllDead()) return false;
  const bool secondDead = _monsters.size() > 1 && _monsters[1].IsDead();
  return Rotate(secondDead);
}

void HeroLife::Reset(int maxLife) {
  _max = std::max(0, maxLife);
  _current = _max;
}

bool HeroLife::Set(int life) {
  life = std::clamp(life, 0, _max);
  if (life == _current) return false;
  _current = life;
  return true;
}

int HeroLife::AfterHit(int damage, bool zenMode) const {
  const int life = _current - std::max(0, damage);
  return zenMode ? std::max(life, 2) : life;
}

void ChestPenalty::Reset(int cap) {
  _cap = std::max(1, cap);
  _next = 1;
}

int ChestPenalty::Take() {
  const int penalty = _next;
  _next = std::min(_next + 1, _cap);
  return penalty;
}
