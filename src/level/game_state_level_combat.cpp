// The level's fight: setting up the opponents, their timed attacks and the punishment of wrong
// fills, the hits that land on the hero, the damage completed lines deal, the places the
// monsters hold, and the chest's penalties. The rules are Opponents'; this plays them on the
// enemy box and the hero's hearts.
#include <algorithm>

#include "achievements/achievements.h"
#include "core/cvar_list.h"
#include "core/game.h"
#include "effects/small_effects.h"
#include "engine/log.h"
#include "engine/random.h"
#include "grid_view/sprite_grid_view.h"
#include "level/fx/fx_manager.h"
#include "level/game_state_level.h"
#include "level/views/enemy_box_view.h"
#include "level/views/hero_life_view.h"
#include "toolkit/event_dispatcher.h"

// Runs the exchange of blows between the hero and the opponents. SetUpOpponents prepares them at
// load time, and EnterFight resets the hero's life for each play. A monster's or boss's attack
// passes through AttackPlayer, which freezes the action and starts an animation; its callbacks
// deal the effect and release the grid. Completed lines arrive in DamageMonster, which can end in
// Win, as SetPlayerLife can end in Loose. Because play may end while an animation runs, the
// callbacks test `_state` before they release the grid.
bool GameStateLevel::SetUpOpponents() {
  std::vector<MonsterStats> stats;
  std::vector<std::string> templates;
  for (int i = 0; i < 3; ++i) {
    // Empty entries are skipped and both lists stay packed in step: if only entries 0 and 2 name a
    // prefab, entry 2 lands at index 1 of `stats` and of `templates`.
    if (_content.monsterPrefab[i].empty()) continue;
    stats.push_back({_content.monsterLifeWeigth[i], _content.attackTimer[i]});
    templates.push_back(_content.monsterPrefab[i]);
  }
  // A chest has no monsters to fight, even if its content names some.
  if (_content.IsChest()) stats.clear(), templates.clear();
  std::string error;
  if (!_opponents.Setup(_content.Kind(), _numLineToFind, stats, error)) {
    engine::Log::Error("Level \"{0}\" cannot be played: {1}.", _levelDescription.levelName, error);
    return false;
  }
  if (enemyBox) enemyBox->ShowLevel(_content.Kind(), templates, _biomeData.chestSoil);
  return true;
}

void GameStateLevel::EnterFight() {
  _life.Reset(_game->save.MaxLife());
  _chestPenalty.Reset(core::CVarList::Get()->chestMaxPenalty);
  _isMonsterFrozen = false;
  _isAttackTimerActive = _content.HasAttackTimer();
  if (playerLifeView) {
    playerLifeView->SetMaxLife(_life.Max());
    playerLifeView->SetLife(_life.Current());
    playerLifeView->ShowGoldInsteadOfLife(_content.IsChest());
    playerLifeView->SetGold(_game->save.Gold());
  }
  RefreshMonsterBars();
}

void GameStateLevel::UpdateMonsterAttackTimers(float dt) {
  for (int i = 0; i < static_cast<int>(_opponents.Monsters().size()); ++i) {
    if (!_isAttackTimerActive) break;  // an attack that started this frame stops the others
    if (_opponents.ChargeTimer(i, dt)) AttackPlayer(i, true);
  }
  RefreshMonsterBars();
  if (_game->inputs->GetActionStart(InputAction::SELECT_NEXT_ENEMY)) {
    RotateMonsters(true);
  } else if (_game->inputs->GetActionStart(InputAction::SELECT_PREVIOUS_ENEMY)) {
    RotateMonsters(false);
  }
}

void GameStateLevel::RefreshMonsterBars() {
  if (!enemyBox) return;
  const auto& monsters = _opponents.Monsters();
  // Bars go by place, the index in Monsters(), whereas animations go by `slot`, which stays with a
  // monster when the order changes.
  for (int place = 0; place < static_cast<int>(monsters.size()); ++place)
    enemyBox->SetBars(place, monsters[place].LifeRatio(), monsters[place].AttackRatio());
}

void GameStateLevel::AttackPlayer(int monsterIndex, bool fromTimer) {
  if (_state != State::Play) return;
  // Returning here skips FreezeAction, so the timers keep running, and another monster whose timer
  // fills in the same frame can still attack.
  if (_isMonsterFrozen) {  // the ice takes exactly one attack, timed or not
    FreezeMonster(false);
    return;
  }
  switch (_opponents.Kind()) {
    case LevelKind::Boss: {
      // Has to come before the shot: without an enemy box the finishing callback runs at once and
      // must be the one that releases the grid.
      FreezeAction(true, true);
      const core::CVarList& tuning = *core::CVarList::Get();
      // The roll is made only for a timed attack. With a chance of 0.25, a roll of 0.25 or less
      // tries the special shot. If that finds no crossed cell it returns false, and the ordinary
      // shot follows; if it succeeds, the grid stays frozen until OnBossSpecialAttackFinished.
      if (fromTimer && engine::Random::Play().Value() <= tuning.bossSpecialAttackChance && ShootSpecialAttack()) return;
      if (enemyBox) {
        enemyBox->Shoot(false, {}, 0.5f, [this] { OnBossAttackFinished(); });
      } else {
        OnBossAttackFinished();
      }
      break;
    }
    case LevelKind::Monster: {
      FreezeAction(true, true);
      // The index is clamped to 0..2 and then wrapped to the number of monsters: with two of them,
      // index 2 becomes 0. The list must not be empty, since its size is the divisor.
      const int slot =
          _opponents.Monsters()[std::clamp(monsterIndex, 0, 2) % static_cast<int>(_opponents.Monsters().size())].slot;
      if (enemyBox) {
        enemyBox->PlayAttack(
            slot, [this] { OnAttackAnimTouched(); }, [this] { OnAttackAnimFinished(); });
      } else {
        OnAttackAnimTouched();
        OnAttackAnimFinished();
      }
      break;
    }
    case LevelKind::Chest: {
      if (_levelDescription.IsFree()) break;  // a free puzzle has no gold to lose
      const int penalty = _chestPenalty.Take();
      Save& save = _game->save;
      // Gold stops at zero: with 3 gold and a penalty of 5, the save keeps 0.
      save.SetGold(std::max(0, save.Gold() - penalty));
      if (playerLifeView) playerLifeView->SetGold(save.Gold());
      // The coins the chest takes hop off the gold, showing how many.
      engine::Node* anchor = playerLifeView ? playerLifeView->coinLossAnchor : nullptr;
      engine::Node* coin = fxManager && anchor ? fxManager->Spawn(FxID::CoinLoss, anchor->WorldPosition(),
                                                                  playerLifeView->coinLossTarget, fxManager->GetNode())
                                               : nullptr;
      // The figure is shown in one way only: on the flying coin if one was spawned and carries a
      // text, otherwise by the life view itself.
      if (auto* text = coin ? coin->GetComponent<TextRef>() : nullptr) {
        text->SetText("-" + std::to_string(penalty));
      } else if (playerLifeView) {
        playerLifeView->ShowGoldLost(penalty);
      }
      _game->taskRunner.Run(&_goldLossPause);
      Zuvo::EventDispatcher::Global().Send(EventGoldLost{save.Gold(), penalty});
      Achievements::CheckUnlocks_Gold(save);  // achievement moment: a chest took gold
      break;
    }
  }
}

// Returns false before changing anything when there is no grid, view or crossed cell, which lets
// AttackPlayer fall back to the ordinary shot.
bool GameStateLevel::ShootSpecialAttack() {
  // The crossed cells, column by column from the bottom; one of them at random.
  std::vector<engine::Int2> crossed;
  const puzzle::GridData* grid = _board.Grid();
  if (!grid || !gridView || !enemyBox) return false;
  for (int x = 0; x < grid->Width(); ++x)
    for (int y = 0; y < grid->Height(); ++y) {
      const CellStatus s = _board.GetStatus(x, y);
      if (s == CellStatus::Crossed || s == CellStatus::CrossedLocked) crossed.push_back({x, y});
    }
  if (crossed.empty()) return false;
  // Kept in a member because the callback needs the cell again when the projectile lands.
  _specialAttackTargetCell =
      crossed[static_cast<size_t>(engine::Random::Play().Range(static_cast<int>(crossed.size())))];
  enemyBox->Shoot(
      true,
      enemyBox->LocalPointOfWorld(gridView->GetCellCenter(_specialAttackTargetCell.x, _specialAttackTargetCell.y)),
      core::CVarList::Get()->specialProjectileDuration, [this] { OnBossSpecialAttackFinished(); });
  return true;
}

void GameStateLevel::OnBossAttackFinished() {
  OnAttackAnimTouched();
  // The hit may have brought the hero to zero life and ended play, in which case the grid must not
  // be released.
  if (_state == State::Play) FreezeAction(false, false);
}

void GameStateLevel::OnBossSpecialAttackFinished() {
  // The special shot costs no life: it clears the crosses around the cell it hit.
  const puzzle::GridData* grid = _board.Grid();
  if (fxManager && gridView) {
    const engine::Vec2 at = gridView->GetCellCenter(_specialAttackTargetCell.x, _specialAttackTargetCell.y);
    fxManager->Spawn(FxID::BossSpecial, {at.x, at.y, -0.1f}, nullptr, gridView->rootFx);
  }
  if (grid) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = _specialAttackTargetCell.x + dx, y = _specialAttackTargetCell.y + dy;
        // The 3x3 block is cut off at the grid's edges: a hit on cell (0, 0) looks at four cells
        // only. Crosses are cleared even when locked, while cells of any other status stay as they
        // are.
        if (x < 0 || y < 0 || x >= grid->Width() || y >= grid->Height()) continue;
        const CellStatus s = _board.GetStatus(x, y);
        if (s == CellStatus::Crossed || s == CellStatus::CrossedLocked) _board.SetStatus(x, y, CellStatus::Blank);
      }
  }
  if (_state == State::Play) FreezeAction(false, false);
}

void GameStateLevel::OnAttackAnimTouched() {
  if (_state != State::Play) return;
  const HitFeedback hit =
      RollHit([] { return engine::Random::Play().Value(); }, _content.MissChance(), _content.CriticalChance());
  const int damage = HitDamage(hit, core::CVarList::Get()->monsterDamage);
  if (playerLifeView) playerLifeView->ShowHit(hit, damage);
  // A hit without damage is still shown and announced by the event; only the sound is left out.
  if (damage > 0) PlaySound("PLAYER_HIT");
  Zuvo::EventDispatcher::Global().Send(PlayerHitEvent{static_cast<PlayerHitEvent::Feedback>(hit)});
  // Comes last because it may call Loose; by then the hit has been shown and announced.
  SetPlayerLife(_life.AfterHit(damage, _game->options.IsZen()));
}

void GameStateLevel::OnAttackAnimFinished() {
  if (_state == State::Play) FreezeAction(false, false);
}

void GameStateLevel::SetPlayerLife(int life) {
  // The state is tested first, so after the end of play `_life` is not even changed. When Set
  // returns false, no view is updated and no event is sent.
  if (_state != State::Play || !_life.Set(life)) return;
  if (playerLifeView) playerLifeView->SetLife(_life.Current());
  Zuvo::EventDispatcher::Global().Send(PlayerLifeChangedEvent{_life.Current()});
  if (_life.Current() == 0) Loose();
}

void GameStateLevel::DamageMonster(int totalDamage) {
  if (totalDamage <= 0 || _state != State::Play) return;
  _nLineFound += totalDamage;
  if (_opponents.Kind() == LevelKind::Chest) {
    // A chest has no life to wear down, so the lines themselves decide: with 20 to find, the
    // twentieth calls Win. The sound and the hit animation follow only if play goes on.
    if (_nLineFound >= _numLineToFind) Win();
    if (_state == State::Play) PlaySound("MONSTER_HIT");
    if (enemyBox && _state == State::Play) enemyBox->PlayChestHit();
    return;
  }
  std::vector<Opponents::Hit> hits;
  _opponents.Damage(totalDamage, hits);
  const float pushBack = core::CVarList::Get()->bossPercentAttackLostOnHit;
  for (const Opponents::Hit& hit : hits) {
    const MonsterInstance& monster = _opponents.Monsters()[hit.index];
    // Gold follows the points dealt, while the flying coin is one for each hit: hits of 2 and 1
    // pay 3 gold and send two coins.
    _game->save.SetGold(_game->save.Gold() + hit.dealt);  // one coin per point
    if (enemyBox) hit.died ? enemyBox->PlayDeath(monster.slot) : enemyBox->PlayHit(monster.slot);
    LootCoin(monster.slot);
    PlaySound(hit.died ? "MONSTER_DIE" : "MONSTER_HIT");
    if (_isAttackTimerActive) _opponents.PushBackTimer(hit.index, pushBack);
  }
  if (playerLifeView) playerLifeView->SetGold(_game->save.Gold());
  if (_opponents.AllDead()) {
    RefreshMonsterBars();
    if (enemyBox)
      for (int place = 0; place < EnemyBoxView::PLACES; ++place) enemyBox->HideBars(place);
    Win();
    return;
  }
  // Must wait until the loop is done, because `hit.index` refers to the order the monsters had
  // when the damage was dealt.
  if (_opponents.BringLivingForward()) ShowMonsterPlaces(true);
  RefreshMonsterBars();
}

void GameStateLevel::RotateMonsters(bool clockwise) {
  if (_state != State::Play || _isPaused || _opponents.Kind() == LevelKind::Chest) return;
  if (enemyBox && enemyBox->IsSwitching()) return;  // one change of places at a time
  if (_opponents.Rotate(clockwise)) ShowMonsterPlaces(true);
  RefreshMonsterBars();
}

void GameStateLevel::ShowMonsterPlaces(bool animate) {
  if (!enemyBox) return;
  // Lists the slot standing at each place: {1, 2, 0} puts the monster of slot 1 at place 0.
  std::vector<int> slotAtPlace;
  for (const MonsterInstance& m : _opponents.Monsters()) slotAtPlace.push_back(m.slot);
  enemyBox->ArrangePlaces(slotAtPlace, animate);
  // A place held by a dead monster shows no bars.
  for (int place = 0; place < static_cast<int>(_opponents.Monsters().size()); ++place)
    if (_opponents.Monsters()[place].IsDead()) enemyBox->HideBars(place);
}

void GameStateLevel::FreezeMonster(bool freeze) {
  if (_opponents.Kind() == LevelKind::Chest) return;
  // The timers are not stopped. The flag waits for the next call of AttackPlayer, which uses it up
  // instead of attacking.
  _isMonsterFrozen = freeze;
  if (enemyBox) enemyBox->SetFrozen(freeze);
  Zuvo::EventDispatcher::Global().Send(FreezeMonsterEvent{freeze});
}

void GameStateLevel::LootCoin(int slot) {
  PlaySound("COIN");
  engine::Node* from = enemyBox ? enemyBox->CoinAnchor(slot) : nullptr;
  // DamageMonster has already paid the gold, so returning here leaves out only the flying coin.
  if (!fxManager || !from) return;
  engine::Node* to = playerLifeView ? playerLifeView->heartsRoot : nullptr;
  fxManager->Spawn(FxID::Coin, from->WorldPosition() + engine::Vec3(0, 0, -0.04f), to, fxManager->GetNode());
}
