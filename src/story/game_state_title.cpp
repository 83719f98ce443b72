#include "story/game_state_title.h"

#include "core/game.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text.h"

void GameStateTitle::Enter() {
  engine::Time::SetTimeScale(1);
  ShowRootGameObjects(true);
  if (const std::optional<SaveNotice> notice = _game->save.TakeNotice()) {
    std::string text = engine::Localization::Translate(notice->fromBackup ? "TITLE_SAVE_KEPT_ASIDE_BACKUP"
                                                                          : "TITLE_SAVE_KEPT_ASIDE_NEW_GAME");
    // The translation names the place of the kept file with {0}.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, notice->keptAs);
    ShowSaveNotice(text);
  }
}

void GameStateTitle::Exit() { ShowSaveNotice(""); }

void GameStateTitle::Update(float) {
  if (_game->states.IsChanging()) return;
  if (_game->inputs->GetActionStart(InputAction::UI_OK)) _game->states.Play(Game::StateID::MAP);
}

void GameStateTitle::Unload() { ShowRootGameObjects(false); }

void GameStateTitle::ShowSaveNotice(const std::string& text) {
  _saveNotice = text;
  engine::Scene* scene = engine::World::FindScene(_sceneName);
  if (!scene) return;
  scene->GetRootNodes(_rootGameObjects);
  for (engine::Node* root : _rootGameObjects)
    if (engine::Node* line = root->FindDescendant("SaveNotice"))
      if (auto* label = line->GetComponent<engine::ui::Text>()) label->SetText(text);
}
