#include "core/boot.h"

#include "core/game.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene.h"

void Boot::Start() {
  if (auto* backend = engine::Engine::GetBackend()) backend->SetKeepAwake(true);
  _loadingWatch.Restart();
  LoadGlobalScene();
}

int64_t Boot::StepMilliseconds() {
  const int64_t now = _loadingWatch.ElapsedMilliseconds();
  const int64_t step = now - _lastWatchTime;
  _lastWatchTime = now;
  return step;
}

void Boot::LoadGlobalScene() {
  engine::World::LoadSceneAsync("GLOBAL", [this](engine::Scene* scene) {
    engine::Log::Info("Loaded global scene ({0} ms).", _loadingWatch.ElapsedMilliseconds());
    _lastWatchTime = _loadingWatch.ElapsedMilliseconds();
    Game* game = Game::Get();
    if (!scene || !game) {
      engine::Log::Error("The global scene holds no game; start-up cannot go on.");
      return;
    }
    game->Init();
    LoadTitleScene();
  });
}

void Boot::LoadTitleScene() {
  engine::World::LoadSceneAsync("Title", [this](engine::Scene*) {
    if (GameState* title = Game::Get()->states.GetState(Game::StateID::TITLE)) title->ShowRootGameObjects(false);
    engine::Log::Info("Loaded title scene ({0} ms).", StepMilliseconds());
    LoadMapScene();
  });
}

void Boot::LoadMapScene() {
  engine::World::LoadSceneAsync("Map", [this](engine::Scene*) {
    engine::Log::Info("Loaded map scene ({0} ms).", StepMilliseconds());
    LoadLevelScene();
  });
}

void Boot::LoadLevelScene() {
  engine::World::LoadSceneAsync("Level", [this](engine::Scene*) {
    engine::Log::Info("Loaded level scene ({0} ms).", StepMilliseconds());
    LoadLevelDescriptions();
  });
}

void Boot::LoadLevelDescriptions() {
  engine::Resources::LoadJsonAsync(
      core::LevelDescriptionRegistry::ASSET_NAME, [this](std::optional<engine::Json> json) {
        engine::Log::Info("Loaded level descriptions ({0} ms).", StepMilliseconds());
        auto registry = std::make_unique<core::LevelDescriptionRegistry>();
        const std::string source = std::string(core::LevelDescriptionRegistry::ASSET_NAME) + ".json";
        if (!json) {
          if (!engine::Resources::Exists(core::LevelDescriptionRegistry::ASSET_NAME, ".json"))
            engine::Log::Error("{0} is missing; the map shows no level pictures.", source);
        } else {
          registry->ReadFrom(*json, source);
        }
        registry->Init();
        Game::Get()->levelDescriptions = std::move(registry);
        LoadAssetBundles();
      });
}

void Boot::LoadAssetBundles() {
  _delivery->Request("asia", [this](int code) {
    engine::Log::Info("AssetBundle loaded with code: {0}", code);
    RunGame();
  });
}

void Boot::RunGame() {
  _loadingWatch.Stop();
  engine::Log::Info("Loading took {0} ms.", _loadingWatch.ElapsedMilliseconds());
  if (_loadingCanvas) _loadingCanvas->Destroy();
  if (_loadingCamera) _loadingCamera->Destroy();
  _loadingCanvas = _loadingCamera = nullptr;
  Game::Get()->Run();
  if (onGameStarted) onGameStarted();
}
