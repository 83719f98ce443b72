/*
 * Shows the intro and waits for a PlayEvent, then puts the hero and the starting gold into the
 * save and plays the map state. The listener is held from Enter to Exit, with _listening guarding
 * against a double add or remove.
 */
#include "story/game_state_intro.h"

#include "audio/music_manager.h"
#include "core/cvar_list.h"
#include "core/game.h"
#include "engine/ui/event_system.h"
#include "story/view_intro.h"
#include "toolkit/event_dispatcher.h"
#include "ui/view.h"

void GameStateIntro::DeclareInjections(Zuvo::Injector& in) { in.Field(view); }

void GameStateIntro::Enter() {
  SceneLoadingState::Enter();
  view = nullptr;  // the scene is built afresh at each visit
  View::binder.InjectAll(*this);
  if (view) view->SetVisible(true);
  if (auto* music = Zuvo::MusicManager::Get()) music->PlayMusic(music->musics.storyIntro);
  // Pages turn on the game's own actions; no button takes a submit behind them.
  if (auto* events = engine::ui::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
  if (!_listening) {
    Zuvo::EventDispatcher::Global().AddListener(this, &GameStateIntro::Play);
    _listening = true;
  }
}

void GameStateIntro::Exit() {
  if (!_listening) return;
  Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateIntro::Play);
  _listening = false;
}

void GameStateIntro::Unload() {
  if (view) view->SetVisible(false);
  view = nullptr;
  SceneLoadingState::Unload();
}

void GameStateIntro::Play(PlayEvent e) {
  // A dropped event leaves the listener in place, so a later one with a hero can still be taken.
  if (e.gender == Gender::None || _game->states.IsChanging()) return;
  Exit();  // one choice per visit
  _game->save.SetGender(e.gender);
  const core::CVarList* tweak = core::CVarList::Get();
  // With no CVarList instance, the gold comes from a default-constructed one.
  _game->save.SetGold(tweak ? tweak->initialGold : core::CVarList().initialGold);
  // Written after both setters, so the file holds the hero and the gold together.
  _game->save.Write();
  _game->states.Play(Game::StateID::MAP);
}
