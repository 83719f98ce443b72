#include "story/game_state_title.h"

#include "achievements/achievements.h"
#include "achievements/achievements_view.h"
#include "audio/music_manager.h"
#include "core/game.h"
#include "core/quest.h"
#include "engine/engine.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "story/view_title.h"
#include "toolkit/event_dispatcher.h"
#include "ui/view.h"

void GameStateTitle::DeclareInjections(Zuvo::Injector& in) { in.Field(titleView); }

void GameStateTitle::Enter() {
  engine::Time::SetTimeScale(1);
  _mustExit = false;
  ShowRootGameObjects(true);
  View::binder.InjectAll(*this);
  if (titleView) {
    for (const ViewTitle::SubView& sub : titleView->subViews)
      if (sub.view) sub.view->SetVisible(false);
    // Shown afresh, so that the menu starts on its first entry and the input delay restarts.
    titleView->SetVisible(false);
    titleView->SetVisible(true);
    titleView->Refresh(CanContinue());
  }
  if (!_listening) {
    Zuvo::EventDispatcher::Global().AddListener(this, &GameStateTitle::OnMenuButton);
    _listening = true;
  }
  if (auto* quests = Game::models.Find<QuestStateModel>()) quests->currentQuest = nullptr;
  if (auto* music = Zuvo::MusicManager::Get()) music->PlayMusic(music->musics.title);
  if (const std::optional<SaveNotice> notice = _game->save.TakeNotice()) {
    std::string text = engine::Localization::Translate(notice->fromBackup ? "TITLE_SAVE_KEPT_ASIDE_BACKUP"
                                                                          : "TITLE_SAVE_KEPT_ASIDE_NEW_GAME");
    // The translation names the place of the kept file with {0}.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, notice->keptAs);
    ShowSaveNotice(text);
  }
}

void GameStateTitle::Exit() {
  Leave();
  if (auto* music = Zuvo::MusicManager::Get()) music->StopMusic();
  ShowSaveNotice("");
}

void GameStateTitle::Leave() {
  if (!_listening) return;
  Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateTitle::OnMenuButton);
  _listening = false;
}

bool GameStateTitle::CanContinue() const { return _game->save.GetGender() != Gender::None; }

void GameStateTitle::OnMenuButton(MenuButtonEvent e) {
  using Zuvo::ButtonID;
  if (_game->states.IsChanging()) return;
  switch (e.id) {
    case ButtonID::PLAY:
      Leave();
      _mustExit = true;
      PlayDelayed(PLAY_DELAY);
      break;
    case ButtonID::QUIT:
      // The engine's quit runs the same steps as closing the window: the save is written.
      Leave();
      engine::Engine::RequestQuit();
      break;
    case ButtonID::ACHIEVEMENTS:
      // The page lives in the global scene, shared by every screen; the menu gets the focus back.
      if (auto* page = View::binder.Find<AchievementsView>()) {
        if (!page->inputs) page->inputs = _game->inputs;
        page->Open(titleView);
      }
      break;
    default:
      if (View* sub = titleView ? titleView->SubViewFor(e.id) : nullptr) sub->SetVisible(true);
      if (e.id == ButtonID::TUTORIAL) Achievements::Unlock("SCREEN_TUTO");  // achievement moment
      break;
  }
}

void GameStateTitle::PlayDelayed(float delay) {
  _playDelay.Clear();
  // A game under way goes on to the map; a new one first tells the story and lets the player
  // choose the hero.
  _playDelay.Call(delay, [this] { _game->states.Play(CanContinue() ? Game::StateID::MAP : Game::StateID::INTRO); });
  _game->taskRunner.Run(&_playDelay);
}

void GameStateTitle::LateUpdate(float) {
  if (!_mustExit) return;
  // No key, pad or pointer acts on the title while it waits to be left.
  if (titleView) titleView->StopInput();
  if (auto* events = engine::ui::EventSystem::Current()) events->sendNavigationEvents = false;
  Leave();
  _mustExit = false;
}

void GameStateTitle::Unload() {
  _game->taskRunner.Kill(&_playDelay);
  if (titleView) titleView->SetVisible(false);
  ShowRootGameObjects(false);
}

void GameStateTitle::ShowSaveNotice(const std::string& text) {
  _saveNotice = text;
  engine::Scene* scene = engine::World::FindScene(_sceneName);
  if (!scene) return;
  scene->GetRootNodes(_rootGameObjects);
  for (engine::Node* root : _rootGameObjects)
    if (engine::Node* line = root->FindDescendant("SaveNotice"))
      if (auto* label = line->GetComponent<engine::ui::Text>()) label->SetText(text);
}
