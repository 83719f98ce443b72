#pragma once
// Start-up: loads the global, title, map and level scenes one after another (additively and
// asynchronously), then the level descriptions and the extra asset bundle, logging how long each
// step took; then removes the loading screen and starts the game.
#include <functional>
#include <memory>

#include "core/asset_delivery.h"
#include "core/stopwatch.h"
#include "engine/component.h"

namespace engine {
class Node;
}

class Boot : public engine::Component {
 public:
  // The loading screen's canvas and camera, removed once the game runs.
  engine::Node* _loadingCanvas = nullptr;
  engine::Node* _loadingCamera = nullptr;
  // Called at the very end of start-up, after Game::Run (the headless runner and tools hook here).
  std::function<void()> onGameStarted;

  void SetAssetDelivery(std::unique_ptr<core::IAssetDelivery> delivery) { _delivery = std::move(delivery); }

 protected:
  void Start() override;

 private:
  void LoadGlobalScene();
  void LoadTitleScene();
  void LoadMapScene();
  void LoadLevelScene();
  void LoadLevelDescriptions();
  void LoadAssetBundles();
  void RunGame();
  int64_t StepMilliseconds();

  core::Stopwatch _loadingWatch;
  int64_t _lastWatchTime = 0;
  std::unique_ptr<core::IAssetDelivery> _delivery = std::make_unique<core::LocalAssetDelivery>();
};
