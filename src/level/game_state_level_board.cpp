// The level's answers to the board: marks reach the grid view, mistakes and completed lines
// reach the save, the quest and the opponents.
#include "achievements/achievements.h"
#include "audio/audio_event_manager.h"
#include "core/game.h"
#include "grid_view/sprite_grid_view.h"
#include "level/game_state_level.h"

// Links the board to the rest of the level: picks reach the board only while play runs unpaused,
// and its callbacks come out as view updates, sounds and attacks.
bool GameStateLevel::SelectCell(engine::Int2 cell, SelectorInteraction interaction, bool isFirstInteraction) {
  if (_state != State::Play || _isPaused) return true;
  return _board.SelectCell(cell, interaction, isFirstInteraction);
}

void GameStateLevel::OnMistake(engine::Int2) {
  ++_game->save.numMistakes;
  Achievements::CheckUnlocks_GameStats(_game->save);  // achievement moment: a wrong fill
  ++_mistakes;
  PlaySound("MISTAKE");
  if (DoLooseOnError()) LooseQuest();
  // The opponent at index 0 strikes back. Passing false means that no timer caused it, so a boss
  // answers with its ordinary shot. If play has already ended, AttackPlayer does nothing.
  AttackPlayer(0, false);
}

void GameStateLevel::PlaySound(const char* eventName) { Zuvo::AudioEventManager::PlayEvent(eventName); }

bool GameStateLevel::IsAutoFillOn() const { return _game->options.IsAutoFill(); }

void GameStateLevel::FreezeAction(bool freeze, bool showSelector) {
  // Attack timers and player input stop and restart together, so no monster charges while the
  // player cannot act.
  _isAttackTimerActive = !freeze;
  _actionFrozen = freeze;
  if (_gridSelector) _gridSelector->SetInteractable(!freeze);
  if (gridView) gridView->SetSelectorBlocked(freeze, showSelector);
}

void GameStateLevel::RevealCell(int x, int y, CellStatus status) {
  if (gridView) gridView->RevealCell(x, y, status);
}

void GameStateLevel::RevealHorizontalGroup(int y, int groupIndex) {
  if (gridView) gridView->RevealHorizontalGroup(y, groupIndex);
}

void GameStateLevel::RevealVerticalGroup(int x, int groupIndex) {
  if (gridView) gridView->RevealVerticalGroup(x, groupIndex);
}

void GameStateLevel::ShowLineCompleted(bool isRow, int index) {
  PlaySound("LINE_DONE");
  if (!gridView) return;
  isRow ? gridView->FlashRow(index) : gridView->FlashColumn(index);
}
