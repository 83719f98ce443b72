/*
 * Ties scene and prefab names to their builders, and starts the game by loading the boot scene.
 * RegisterAll has to run before StartBoot, which loads "Boot" by its registered name. StartBoot
 * hangs a probe on that scene's first root, and the probe compares the game's state with the title
 * state late in each frame.
 */
#include "scenes/scenes.h"

#include "core/game.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace scenes {

namespace {
// Reports the first frame in which the title is the current state (for start-up timing).
class TitleShownProbe : public engine::Component {
 public:
  std::function<void()> onShown;
  int LateExecutionOrder() const override { return 2000; }  // after the game's state change

 protected:
  void LateUpdate() override {
    Game* game = Game::Get();
    if (!onShown || !game || !game->IsRunning()) return;
    if (game->states.GetCurrentState() == game->states.GetState(Game::StateID::TITLE)) {
      // The callback is taken out of the member before it runs, so it cannot run twice.
      auto shown = std::move(onShown);
      onShown = nullptr;
      shown();
    }
  }
};
}  // namespace

void RegisterAll() {
  engine::World::RegisterScene("Boot", BuildBootScene);
  engine::World::RegisterScene("GLOBAL", BuildGlobalScene);
  engine::World::RegisterScene("Title", BuildTitleScene);
  engine::World::RegisterScene("Map", BuildMapScene);
  engine::World::RegisterScene("Level", BuildLevelScene);
  engine::World::RegisterScene("Intro", BuildIntroScene);
  engine::World::RegisterScene("Ending", BuildEndingScene);
  engine::World::RegisterPrefab("LevelMainContent", BuildLevelMainContent);
}

void StartBoot(std::function<void()> onTitleShown) {
  engine::Scene* boot = engine::World::LoadSceneNow("Boot");
  // Without a boot root there is nowhere to hang the probe, and the callback is dropped uncalled.
  if (!boot || boot->Roots().empty()) return;
  auto* probe = boot->Roots().front()->AddComponent<TitleShownProbe>();
  probe->onShown = std::move(onTitleShown);
}

}  // namespace scenes
