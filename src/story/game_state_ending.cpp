/*
 * Runs the ending from the loading of its scene to the change to the map state, which
 * EndingFinishedEvent starts. _listening pairs each AddListener with one RemoveListener, and Exit
 * does its work only while it is set.
 */
#include "story/game_state_ending.h"

#include "audio/music_manager.h"
#include "core/game.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "story/ending_view.h"
#include "toolkit/event_dispatcher.h"
#include "ui/view.h"

void GameStateEnding::DeclareInjections(Zuvo::Injector& in) { in.Field(view); }

void GameStateEnding::Load() {
  if (!engine::World::LoadSceneNow(_sceneName)) engine::Log::Error("The {0} scene could not be loaded.", _sceneName);
  // Set after a failed load too, so that a wait on the load state ends.
  _loadState = LoadState::Loaded;
}

void GameStateEnding::Enter() {
  SceneLoadingState::Enter();
  view = nullptr;
  View::binder.InjectAll(*this);
  if (view) view->SetVisible(true);
  if (auto* music = Zuvo::MusicManager::Get()) {
    music->UseDefaultMusicMix(false);
    music->PlayMusic(music->musics.storyOutro);
  }
  if (auto* events = engine::ui::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
  if (!_listening) {
    Zuvo::EventDispatcher::Global().AddListener(this, &GameStateEnding::EndingFinished);
    _listening = true;
  }
}

void GameStateEnding::Exit() {
  if (!_listening) return;
  if (auto* music = Zuvo::MusicManager::Get()) music->StopMusic();
  Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateEnding::EndingFinished);
  _listening = false;
}

void GameStateEnding::Unload() {
  if (view) view->SetVisible(false);
  view = nullptr;
  SceneLoadingState::Unload();
}

void GameStateEnding::EndingFinished(EndingFinishedEvent) {
  if (_game->states.IsChanging()) return;
  // Stops the music and the listening before the change begins; a further call to Exit then
  // returns at once.
  Exit();
  _game->states.Play(Game::StateID::MAP);
}
