/*
 * Simulates one try of one level in fixed time steps: a reasoner works out cells, a queue turns
 * them into timed moves, and the board and the opponents react. Frame runs attacks, drops and the
 * player in that order, and the player acts only when its countdown and any freeze have run out. A
 * mistake reaches AttackPlayer through OnMistake, a timed attack through Frame. The state goes
 * from Play to Won or Lost, and the steps that change life or deal damage check it first. An
 * object holds a single try, so each try needs a new one.
 */
#include "model_try.h"

#include <algorithm>
#include <cmath>

namespace balance {

namespace {
engine::Int2 ToEngine(puzzle::Int2 c) { return {c.x, c.y}; }

// A factor of mean 1 spread by `sigma` (log-normal), from two uniform draws.
double LogNormal(engine::RandomStream& random, double sigma) {
  // Box-Muller turns the two draws into a normal z; the floor keeps the logarithm away from 0.
  const double u1 = std::max(1e-9, static_cast<double>(random.Value()));
  const double u2 = random.Value();
  const double z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
  // Subtracting half of sigma squared holds the mean at 1: with sigma 0.5, z 0 gives about 0.88
  // and z 1 about 1.45.
  return std::exp(sigma * z - sigma * sigma / 2);
}
}  // namespace

double Pace::Think(int lineLength) {
  // Seconds at 5, 10, 15 and 20 cells, straight between them.
  constexpr double kAt[4] = {2.6, 2.6, 3.7, 6.8};
  const double at = std::clamp((lineLength - 5) / 5.0, 0.0, 3.0);
  // Capping i at 2 keeps kAt[i + 1] inside the table: for 20 cells at is 3, i is 2 and the result
  // 6.8. A line of 12 gives at 1.4 and 2.6 + 1.1 * 0.4 = 3.04 s.
  const int i = std::min(2, static_cast<int>(at));
  return kAt[i] + (kAt[i + 1] - kAt[i]) * (at - i);
}

double Pace::ExpectedMistakes(int width, int height) {
  if (width == 20 && height == 15) return 2;
  return 0.5 * std::max(1, std::max(width, height) / 5);
}

// The two random streams get an odd and an even seed, so they never start from the same one. The
// board must be reset with the grid before its lines are counted.
ModelTry::ModelTry(const BalanceLevel& level, const BalanceRules& rules, const PlayerProfile& profile, uint64_t seed)
    : _level(level),
      _rules(rules),
      _profile(profile),
      _play(seed * 2 + 1),
      _player(seed * 2 + 2),
      _grid(level.picture),
      _reasoner(level.picture) {
  _board.Reset(&_grid, nullptr, this);
  // Counted before the first move: the opponents are set up with this total, and a chest is won
  // when it is reached.
  _linesToFind = static_cast<int>(_board.RowsToComplete().size() + _board.ColumnsToComplete().size());
  // The opponents as the level sets them up: the templates that are set, none on a chest.
  std::vector<MonsterStats> stats;
  const LevelContent& content = level.content;
  if (!content.IsChest())
    for (int i = 0; i < 3; ++i)
      if (!content.monsterPrefab[i].empty()) stats.push_back({content.monsterLifeWeigth[i], content.attackTimer[i]});
  std::string error;
  // A failed setup loses the try at once, as the loop in Play then never runs.
  if (!_opponents.Setup(content.Kind(), _linesToFind, stats, error)) _state = State::Lost;
  _life.Reset(level.maxLife);
  _chestPenalty.Reset(rules.tuning.chestMaxPenalty);
  _timersActive = content.HasAttackTimer();
  DropSystem::Tuning t;
  t.maxDropPerLevel = rules.tuning.maxDropPerLevel;
  t.noDropBefore = rules.tuning.GetNoDropBeforeTime(_grid.Width());
  t.dropPeriod = rules.tuning.dropPeriod;
  t.dropChanceEachPeriod = rules.tuning.dropChanceEachPeriod;
  t.dropLifeTime = rules.tuning.GetDropLifeTime(_grid.Width());
  _dropSystem.Init(level.biome, &rules.drops, this, t);
  for (ItemID id : profile.bag) _inventory.Add(id);

  int fills = 0;
  for (int y = 0; y < _grid.Height(); ++y)
    for (int x = 0; x < _grid.Width(); ++x) fills += _grid.IsGoodCell(x, y);
  // Spreads the expected mistakes over the picture's fills: 1 mistake and 50 fills give 0.02 per
  // fill. A picture without fills gets 0 instead of a division by zero.
  _mistakeChance = fills > 0 ? Pace::ExpectedMistakes(_grid.Width(), _grid.Height()) * profile.mistakes / fills : 0;
  // Drawn once, so a whole try is quick or slow; Jitter varies the single moves on top of it.
  _speed = profile.pace * LogNormal(_player, 0.25);
}

TryResult ModelTry::Play() {
  PlanNextActions();
  // The first move also waits for a first look over the clues.
  if (!_actions.empty()) _countdown = (Pace::LOOK + _actions.front().delay) * _speed * Jitter();
  while (_state == State::Play && _clock < GIVE_UP_SECONDS) Frame(FRAME_SECONDS);
  // Running out of time leaves the state at Play, so giving up counts as not won.
  _result.won = _state == State::Won;
  _result.seconds = _clock;
  const Quest::Condition condition = _level.quest ? _level.quest->condition : Quest::Condition::None;
  switch (condition) {
    case Quest::Condition::Timer:
      _result.questHeld = _result.won && _clock <= static_cast<float>(_level.quest->timeLimit);
      break;
    case Quest::Condition::Perfect: _result.questHeld = _result.won && _result.mistakes == 0; break;
    case Quest::Condition::NoItem: _result.questHeld = _result.won && _result.itemsUsed == 0; break;
    default: _result.questHeld = _result.won; break;
  }
  return _result;
}

void ModelTry::Frame(float dt) {
  // The level's frame: attack timers, then drops, then the player's input.
  _clock += dt;
  if (_freezeLeft > 0) {
    _freezeLeft -= dt;
    if (_freezeLeft <= 0) _freezeLeft = 0, _timersActive = true;
  }
  if (_timersActive)
    for (int i = 0; i < static_cast<int>(_opponents.Monsters().size()); ++i) {
      if (!_timersActive) break;  // an attack that started this frame stops the others
      if (_opponents.ChargeTimer(i, dt)) AttackPlayer(i, true);
    }
  _dropSystem.Update(dt, !_inventory.IsFull(), [this] { return Draw(); });
  CleanDrops();
  if (_state != State::Play) return;
  _countdown -= dt;
  // The countdown keeps running during a freeze, so the two overlap: 1 s of countdown and 2 s of
  // freeze delay the move by about 2 s, not 3.
  if (_countdown > 0 || _freezeLeft > 0) return;
  UseItems();
  DoNextAction();
}

void ModelTry::PlanNextActions() {
  if (!_actions.empty()) return;
  ReasoningStep step;
  if (!_reasoner.NextStep(step)) {
    // No step left while cells are still unknown means line logic is stuck, and the try is lost.
    // With all cells known there is just nothing to plan.
    if (!_reasoner.AllKnown()) _result.stalled = true, _state = State::Lost;
    return;
  }
  double think = Pace::Think(step.lineLength) + Pace::Scan(step.lineLength) * (step.linesRead - 1);
  for (puzzle::Int2 c : step.filled) _actions.push_back({c, true, Pace::FILL});
  for (puzzle::Int2 c : step.empty) _actions.push_back({c, false, Pace::CROSS});
  // The first move carries all the thinking, and the others follow at their plain fill or cross
  // time. A step must bring at least one cell, as front() needs a non-empty queue.
  _actions.front().delay += think;
}

double ModelTry::Jitter() { return LogNormal(_player, 0.5); }

void ModelTry::DoNextAction() {
  PlanNextActions();
  // Actions on cells an item or a hit has already settled take no time.
  while (!_actions.empty() && _state == State::Play) {
    const Action a = _actions.front();
    const CellStatus s = _board.GetStatus(a.cell.x, a.cell.y);
    if (s != CellStatus::Blank) {
      _actions.pop_front();
      PlanNextActions();
      continue;
    }
    // A mistake leaves this action at the front of the queue, so the right fill gets another turn.
    // If no wrong cell is left, MakeMistake returns false and the fill goes ahead now.
    if (a.fill && _player.Value() < _mistakeChance && MakeMistake()) break;  // the fill itself comes later
    _actions.pop_front();
    _board.SelectCell(ToEngine(a.cell), a.fill ? SelectorInteraction::OK : SelectorInteraction::Cancel, true);
    PlanNextActions();
    break;
  }
  if (_state != State::Play) return;
  const double next = _actions.empty() ? Pace::FILL : _actions.front().delay;
  _countdown = next * _speed * Jitter();
}

bool ModelTry::MakeMistake() {
  // A fill on a cell the player has not worked out yet, which is not part of the picture.
  std::vector<puzzle::Int2> wrong;
  for (int y = 0; y < _grid.Height(); ++y)
    for (int x = 0; x < _grid.Width(); ++x)
      if (!_grid.IsGoodCell(x, y) && !_reasoner.Knows({x, y}) && _board.GetStatus(x, y) == CellStatus::Blank)
        wrong.push_back({x, y});
  if (wrong.empty()) return false;
  const puzzle::Int2 cell = wrong[static_cast<size_t>(_player.Range(static_cast<int>(wrong.size())))];
  _reasoner.Learn(cell, false);  // the locked cross tells the player it is empty
  _board.SelectCell(ToEngine(cell), SelectorInteraction::OK, true);
  return true;
}

// Passed on as untimed, so a mistake never sets off a boss's blast.
void ModelTry::OnMistake(engine::Int2) {
  ++_result.mistakes;
  AttackPlayer(0, false);
}

void ModelTry::AttackPlayer(int monsterIndex, bool fromTimer) {
  if (_state != State::Play) return;
  if (_monsterFrozen) {  // the ice takes exactly one attack, timed or not
    _monsterFrozen = false;
    return;
  }
  switch (_opponents.Kind()) {
    case LevelKind::Boss:
      // The order matters: an untimed attack uses no draw, and a blast that finds no cross returns
      // false, so the ordinary shot follows. A blast that goes off takes no life.
      if (fromTimer && Draw() <= _rules.tuning.bossSpecialAttackChance && ShootBlast()) return;
      Freeze(BOSS_SHOT_SECONDS);
      Hit();
      break;
    case LevelKind::Monster:
      Freeze(MONSTER_ATTACK_SECONDS);
      Hit();
      break;
    case LevelKind::Chest:
      _result.goldLost += _chestPenalty.Take();
      Freeze(CHEST_PAUSE_SECONDS);
      break;
  }
}

bool ModelTry::ShootBlast() {
  std::vector<puzzle::Int2> crossed;
  for (int x = 0; x < _grid.Width(); ++x)
    for (int y = 0; y < _grid.Height(); ++y) {
      const CellStatus s = _board.GetStatus(x, y);
      if (s == CellStatus::Crossed || s == CellStatus::CrossedLocked) crossed.push_back({x, y});
    }
  if (crossed.empty()) return false;
  const puzzle::Int2 target = crossed[static_cast<size_t>(_play.Range(static_cast<int>(crossed.size())))];
  Freeze(_rules.tuning.specialProjectileDuration);
  // The shot clears the crosses around its cell; the player knows they are empty and crosses
  // them again.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = target.x + dx, y = target.y + dy;
      if (x < 0 || y < 0 || x >= _grid.Width() || y >= _grid.Height()) continue;
      const CellStatus s = _board.GetStatus(x, y);
      if (s != CellStatus::Crossed && s != CellStatus::CrossedLocked) continue;
      _board.SetStatus(x, y, CellStatus::Blank);
      // Queued by hand, since the reasoner is not told that the crosses are gone. They go behind
      // the moves already waiting.
      _actions.push_back({{x, y}, false, Pace::CROSS});
    }
  return true;
}

void ModelTry::Hit() {
  const HitFeedback hit = RollHit([this] { return Draw(); }, MissChanceOf(_level.content, _rules.tuning),
                                  CriticalChanceOf(_level.content, _rules.tuning));
  const int damage = HitDamage(hit, _rules.tuning.monsterDamage);
  // Counted before the life changes and capped at what is left: 2 damage at 1 life adds 1.
  _result.lifeLost += std::min(damage, _life.Current());
  SetPlayerLife(_life.AfterHit(damage, false));
}

void ModelTry::SetPlayerLife(int life) {
  if (_state != State::Play || !_life.Set(life)) return;
  if (_life.Current() == 0) _state = State::Lost;
}

// The longer freeze wins: a new one of 1 s does not shorten 2 s still to run. Frame restarts the
// timers when it ends.
void ModelTry::Freeze(float seconds) {
  _timersActive = false;
  _freezeLeft = std::max(_freezeLeft, seconds);
}

void ModelTry::DamageMonster(int lines) {
  if (lines <= 0 || _state != State::Play) return;
  _linesFound += lines;
  if (_opponents.Kind() == LevelKind::Chest) {
    if (_linesFound >= _linesToFind) _state = State::Won;
    return;
  }
  std::vector<Opponents::Hit> hits;
  _opponents.Damage(lines, hits);
  // A hit pushes a timer back only while the timers run, not during a freeze.
  for (const Opponents::Hit& hit : hits)
    if (_timersActive) _opponents.PushBackTimer(hit.index, _rules.tuning.bossPercentAttackLostOnHit);
  if (_opponents.AllDead()) {
    _state = State::Won;
    return;
  }
  _opponents.BringLivingForward();
}

void ModelTry::DropItem(ItemID itemID, float dropLifeTime) {
  std::vector<int> rows, columns;
  auto hasDrop = [this](bool isRow, int line) {
    return std::any_of(_activeDrops.begin(), _activeDrops.end(),
                       [&](const Drop& d) { return d.isRow == isRow && d.lineIndex == line; });
  };
  for (int y : _board.RowsToComplete())
    if (!hasDrop(true, y)) rows.push_back(y);
  for (int x : _board.ColumnsToComplete())
    if (!hasDrop(false, x)) columns.push_back(x);
  const int candidates = static_cast<int>(rows.size() + columns.size());
  if (candidates == 0) return;  // the roll is spent without a drop
  // One number picks from rows and columns together: with 3 rows and 4 columns, 5 means
  // columns[2].
  const int k = _play.Range(candidates);
  const bool isRow = k < static_cast<int>(rows.size());
  _activeDrops.push_back({itemID, isRow, isRow ? rows[k] : columns[k - rows.size()], _clock + dropLifeTime});
  ++_result.drops;
}

void ModelTry::CleanDrops() {
  std::erase_if(_activeDrops, [this](const Drop& d) { return d.disappearTime <= _clock; });
}

// DropItem skips lines that already hold a drop, so the first match is the only one.
void ModelTry::CollectDropOnLine(bool isRow, int lineIndex) {
  for (const Drop& d : _activeDrops)
    if (d.isRow == isRow && d.lineIndex == lineIndex) {
      // With a full bag the item is lost; the record stays until it expires either way.
      if (_inventory.Add(d.itemID)) ++_result.collected;
      return;
    }
}

void ModelTry::UseItems() {
  if (!_profile.useItems || _inventory.Count() == 0) return;
  // Any item used would fail this quest, as Play asks for itemsUsed to be 0.
  if (_level.quest && _level.quest->condition == Quest::Condition::NoItem) return;
  const bool chest = _level.content.IsChest();
  // A heart when one heart or less is left.
  if (!chest && _life.Current() <= 2) UseFirst(ItemID::Heart) || UseFirst(ItemID::HeartHalf);
  // Ice just before an attack that would hurt: a boss's, or any when two hearts or less are left.
  if (!chest && !_monsterFrozen && (_opponents.Kind() == LevelKind::Boss || _life.Current() <= 4)) {
    const auto& monsters = _opponents.Monsters();
    // Monsters with a period of 0 are passed over. With a period of 20 s and the timer at 18.6,
    // 1.4 s are left and the ice is used.
    const bool imminent = std::any_of(monsters.begin(), monsters.end(), [](const MonsterInstance& m) {
      return !m.IsDead() && m.attackPeriod > 0 && m.attackPeriod - m.attackTimer <= 1.5f;
    });
    if (imminent) UseFirst(ItemID::Ice);
  }
  // Fire and thunder at once, where they show the most.
  if (UseFirst(ItemID::Fire)) UseFire();
  if (UseFirst(ItemID::Thunder)) UseThunder();
}

bool ModelTry::UseFirst(ItemID id) {
  const auto& items = _inventory.Items();
  const auto it = std::find(items.begin(), items.end(), id);
  if (it == items.end()) return false;
  _inventory.RemoveAt(static_cast<int>(it - items.begin()));
  ++_result.itemsUsed;
  // Fire and thunder only leave the bag here; UseItems then calls UseFire or UseThunder for the
  // effect.
  switch (id) {
    case ItemID::HeartHalf: SetPlayerLife(_life.Current() + 1); break;
    case ItemID::Heart: SetPlayerLife(_life.Current() + 2); break;
    case ItemID::Ice: _monsterFrozen = _opponents.Kind() != LevelKind::Chest; break;
    default: break;
  }
  return true;
}

void ModelTry::UseFire() {
  // The cell whose row and column show the most picture cells the player has not found yet.
  const int w = _grid.Width(), h = _grid.Height();
  auto open = [this](int x, int y) { return _grid.IsGoodCell(x, y) && !_reasoner.Knows({x, y}); };
  int best = -1;
  puzzle::Int2 at;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      int n = 0;
      for (int i = 0; i < w; ++i) n += open(i, y);
      for (int j = 0; j < h; ++j) n += j != y && open(x, j);
      // best starts below 0, so the first cell is taken even when it shows nothing; on a tie the
      // earlier cell stays.
      if (n > best) best = n, at = {x, y};
    }
  // The hints only show where to fill: the player fills them without reading the lines.
  for (int i = 0; i < w; ++i)
    if (open(i, at.y)) _reasoner.Learn({i, at.y}, true), _actions.push_front({{i, at.y}, true, Pace::FILL});
  // The row loop has already taught the reasoner the crossing cell, so open() is false for it here
  // and it is queued once. push_front puts these fills ahead of the planned moves.
  for (int j = 0; j < h; ++j)
    if (open(at.x, j)) _reasoner.Learn({at.x, j}, true), _actions.push_front({{at.x, j}, true, Pace::FILL});
}

void ModelTry::UseThunder() {
  // The 3x3 block with the most cells still blank.
  const int w = _grid.Width(), h = _grid.Height();
  int best = -1;
  puzzle::Int2 at;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      int n = 0;
      for (int i = std::max(x - 1, 0); i <= std::min(x + 1, w - 1); ++i)
        for (int j = std::max(y - 1, 0); j <= std::min(y + 1, h - 1); ++j)
          n += _board.GetStatus(i, j) == CellStatus::Blank;
      if (n > best) best = n, at = {x, y};
    }
  // Clipped at the border, so a centre in a corner covers 2x2 cells.
  const engine::Int2 lo{std::max(at.x - 1, 0), std::max(at.y - 1, 0)};
  const engine::Int2 hi{std::min(at.x + 1, w - 1), std::min(at.y + 1, h - 1)};
  // Tells the reasoner what the block shows, so that its knowledge keeps up with the board.
  for (int i = lo.x; i <= hi.x; ++i)
    for (int j = lo.y; j <= hi.y; ++j) _reasoner.Learn({i, j}, _grid.IsGoodCell(i, j));
  _board.RevealZone(lo, hi);
}

}  // namespace balance
