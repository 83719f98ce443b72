// The level's per-frame work, pause and resume, menu buttons, and the outcome.
#include <utility>

#include "achievements/achievements.h"
#include "achievements/analytics_events.h"
#include "audio/music_manager.h"
#include "core/cvar_list.h"
#include "core/game.h"
#include "core/map_message_sink.h"
#include "core/quest.h"
#include "core/quest_reward.h"
#include "engine/input.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/time.h"
#include "grid_view/sprite_grid_view.h"
#include "level/game_state_level.h"
#include "level/views/enemy_box_view.h"
#include "level/views/level_views.h"
#include "toolkit/event_dispatcher.h"

void GameStateLevel::Update(float dt) {
  if (_loadFailed) {
    // A level that could not be set up is left at once, with a word for the player on the map.
    if (!_leaving && !_game->states.IsChanging()) {
      _leaving = true;
      if (auto* map = dynamic_cast<MapMessageSink*>(_game->states.GetState(Game::StateID::MAP)))
        map->ShowMessage(engine::Localization::Translate("level_load_failed"));
      _game->states.Play(Game::StateID::MAP);
    }
    return;
  }
  const bool playing = !_isPaused && _state == State::Play;
  if (playing) {
    if (_board.UserMadeFirstInput()) _gameTimer += dt;
    if (_levelDescription.quest && _levelDescription.quest->condition == Quest::Condition::Timer &&
        DoLooseBecauseOfTime())
      LooseQuest();
    if (_isAttackTimerActive) UpdateMonsterAttackTimers(dt);
    UpdateItems(dt);
    if (!(inventoryView && inventoryView->IsVisible()) && !(pauseView && pauseView->IsVisible()) &&
        _game->inputs->GetActionStart(InputAction::INVENTORY))
      ShowInventory();
    if (_gridSelector) _gridSelector->Update();
    if (!(pauseView && pauseView->IsVisible()) && _game->inputs->GetActionStart(InputAction::PAUSE)) ShowPauseMenu();
  }
  if (_state == State::Play && !_leaving) UpdateMusicKeys();
  if (_mustResume) {
    _mustResume = false;
    Resume();
  }
  if (_state == State::Won && !_leaving && winAnimView && winAnimView->AllowsContinue() &&
      (_game->inputs->GetActionStart(InputAction::UI_OK) || _game->inputs->GetTouchDown()))
    LeveComplete();
  // After a loss the panel's buttons (retry first) take confirm; cancel goes back to the map.
  if (_state == State::Lost && !_leaving && winAnimView && winAnimView->AllowsContinue() &&
      _game->inputs->GetActionStart(InputAction::UI_CANCEL))
    LevelFailed();
}

void GameStateLevel::OnApplicationPause() {
  // Only a level being played pauses; an outcome screen or an open menu stays as it is.
  if (_state == State::Play && !_isPaused && !_leaving && !_loadFailed) ShowPauseMenu();
}

void GameStateLevel::Pause() {
  _isPaused = true;
  engine::Time::SetTimeScale(0);
}

void GameStateLevel::Resume() {
  _isPaused = false;
  engine::Time::SetTimeScale(1);
}

void GameStateLevel::ShowPauseMenu() {
  Pause();
  _pendingPauseAction = Zuvo::ButtonID::NONE;
  if (pauseView) {
    pauseView->CloseQuestion();
    pauseView->SetVisible(true);
  }
}

void GameStateLevel::HidePauseMenu() {
  if (pauseView) pauseView->SetVisible(false);
  // Resumes at the next frame, so the press that closed the menu never reaches the grid.
  _mustResume = true;
}

void GameStateLevel::OnMenuButton(MenuButtonEvent e) {
  using Zuvo::ButtonID;
  if (_leaving) return;
  if (e.id == ButtonID::PAUSE) {
    if (_state == State::Play && !_isPaused) ShowPauseMenu();
    return;
  }
  // The bag's button on screen, for a mouse or a finger, as the inventory key.
  if (e.id == ButtonID::INVENTORY) {
    if (_state == State::Play && !_isPaused && !(inventoryView && inventoryView->IsVisible())) ShowInventory();
    return;
  }
  // The outcome panel's buttons, once it lets the player go on.
  if (_state != State::Play) {
    if (!winAnimView || !winAnimView->AllowsContinue()) return;
    if (_state == State::Won && e.id == ButtonID::NEXT_LEVEL) LeveComplete();
    if (_state == State::Lost && e.id == ButtonID::RETRY) {
      _leaving = true;
      _game->states.Play(Game::StateID::LEVEL);
    }
    if (_state == State::Lost && e.id == ButtonID::BACK_TO_MAP) LevelFailed();
    return;
  }
  if (!(pauseView && pauseView->IsInteractable())) return;
  switch (e.id) {
    case ButtonID::QUIT:
    case ButtonID::RETRY:
      // Both throw the level away: they ask first.
      _pendingPauseAction = e.id;
      pauseView->Ask(
          engine::Localization::Translate(e.id == ButtonID::QUIT ? "pause_confirm_quit" : "pause_confirm_retry"));
      break;
    case ButtonID::BACK:
      _pendingPauseAction = ButtonID::NONE;
      pauseView->CloseQuestion();
      break;
    case ButtonID::CONFIRM:
      if (_pendingPauseAction != ButtonID::NONE) DoPauseAction(std::exchange(_pendingPauseAction, ButtonID::NONE));
      break;
    case ButtonID::TUTORIAL:
      pauseView->OpenTutorial();
      Achievements::Unlock("SCREEN_TUTO");  // achievement moment: how to play read
      break;
    default: DoPauseAction(e.id); break;
  }
}

void GameStateLevel::DoPauseAction(Zuvo::ButtonID id) {
  using Zuvo::ButtonID;
  switch (id) {
    case ButtonID::QUIT:
      if (QuestStateModel* quest = QuestModel()) {
        quest->hasFailed = true;
        quest->currentQuest = nullptr;
      }
      _game->states.Play(Game::StateID::TITLE);
      break;
    case ButtonID::RESUME: HidePauseMenu(); break;
    case ButtonID::BACK_TO_MAP:
      if (QuestStateModel* quest = QuestModel()) quest->hasFailed = true;
      _game->states.Play(Game::StateID::MAP);
      break;
    case ButtonID::RETRY: _game->states.Play(Game::StateID::LEVEL); break;
    default: break;
  }
}

void GameStateLevel::LooseQuest() {
  if (QuestStateModel* quest = QuestModel()) quest->hasFailed = true;
}

bool GameStateLevel::DoLooseOnItemUse() const {
  return _levelDescription.quest && _levelDescription.quest->condition == Quest::Condition::NoItem;
}

bool GameStateLevel::DoLooseBecauseOfTime() const {
  return _levelDescription.quest && _levelDescription.quest->condition == Quest::Condition::Timer &&
         _gameTimer > static_cast<float>(_levelDescription.quest->timeLimit);
}

bool GameStateLevel::DoLooseOnError() const {
  return _levelDescription.quest && _levelDescription.quest->condition == Quest::Condition::Perfect;
}

int GameStateLevel::GetQuestRemainingTime() const {
  if (!_levelDescription.quest) return 0;
  return static_cast<int>(static_cast<float>(_levelDescription.quest->timeLimit) - _gameTimer);
}

void GameStateLevel::Win() {
  if (_state != State::Play) return;
  Save& save = _game->save;
  if (_content.IsChest()) {
    save.SetGold(save.Gold() + std::max(0, _model.rewardGold));
    if (enemyBox) enemyBox->OpenChest();
  }
  QuestStateModel* quest = QuestModel();
  const bool counts = !_levelDescription.quest || !(quest && quest->hasFailed);
  if (counts && !_levelDescription.IsFree()) save.GetLevel(_levelDescription.levelName).done = true;
  // A won quest pays now, in the same write: the map's closing words only tell of it.
  if (counts && quest && _levelDescription.quest) QuestReward::Pay(*quest, save);
  save.Write();
  _state = State::Won;
  FreezeAction(true, false);
  if (auto* music = Zuvo::MusicManager::Get()) music->StopMusic();
  PlaySound("LEVEL_WIN");
  if (winAnimView)
    winAnimView->SetResult(_gameTimer, _mistakes, RankOfPlay(),
                           _content.IsChest() ? std::max(0, _model.rewardGold) : _nLineFound);
  // The panel comes at the end of the sequence; until then the outcome view waits hidden, so
  // no press can go on before the picture and the results have been shown.
  _winStage.grid = gridView;
  _winStage.panel = winAnimView;
  _winStage.tweener = &_game->tweener;
  _winSequence.Prepare(&_winStage, core::CVarList::Get()->winAnimGridLineColor,
                       gridView ? gridView->ScaleBeforeReveal() : 1.0f);
  _game->taskRunner.Run(&_winSequence.Timeline());
  if (counts) Zuvo::EventDispatcher::Global().Send(PlayerWonEvent{});
  // Analytics moment: a level of the map won (a player's own puzzle is no level of the map).
  if (!_levelDescription.IsFree()) AnalyticsEvents::LevelComplete(_levelDescription.levelIndex);
}

std::string GameStateLevel::RankOfPlay() const {
  // Shown on the win panel only; the save keeps no rank.
  if (_mistakes == 0 && _life.Current() == _life.Max()) return "S";
  if (_mistakes <= 1) return "A";
  if (_mistakes <= 3) return "B";
  return "C";
}

void GameStateLevel::Loose() {
  if (_state != State::Play) return;
  _state = State::Lost;
  FreezeAction(true, false);
  if (auto* music = Zuvo::MusicManager::Get()) music->StopMusic();
  PlaySound("LEVEL_LOSE");
  if (winAnimView) winAnimView->Play("Loose");
  LooseQuest();
  ++_game->save.numBeaten;
  Achievements::CheckUnlocks_GameStats(_game->save);  // achievement moment: a level lost
}

void GameStateLevel::LeveComplete() {
  if (_leaving) return;
  _leaving = true;
  // A player's own puzzle came from the title, and goes back there.
  if (_levelDescription.IsFree()) return _game->states.Play(Game::StateID::TITLE);
  _game->states.Play(_levelDescription.isLastLevel ? Game::StateID::ENDING : Game::StateID::MAP);
}

void GameStateLevel::LevelFailed() {
  if (_leaving) return;
  _leaving = true;
  _game->states.Play(_levelDescription.IsFree() ? Game::StateID::TITLE : Game::StateID::MAP);
}
