#pragma once
// Base of the five top-level states. A state that needs loading overrides Load and
// GetLoadState and reports Loading until its content is ready. A state entered with arguments
// derives from GameStateWith<Args> (core/game_fsm.h).
#include <string>
#include <vector>

namespace engine {
class Node;
}

class Game;

class GameState {
 public:
  enum class LoadState { NotLoaded = 0, Loading = 1, Loaded = 2, Unloading = 3 };

  GameState(Game* game, std::string sceneToLoad) : _game(game), _sceneName(std::move(sceneToLoad)) {}
  virtual ~GameState() = default;

  virtual void Load() {}
  virtual LoadState GetLoadState() { return LoadState::Loaded; }
  virtual void Unload() {}
  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Update(float dt) { (void)dt; }
  virtual void LateUpdate(float dt) { (void)dt; }
  // The platform paused the application while this state is current and no change is pending.
  virtual void OnApplicationPause() {}

  // Replaces the name of the scene that holds this state's objects.
  void Load(const std::string& sceneName) { _sceneName = sceneName; }
  // Activates or deactivates every root object of the state's loaded scene.
  void ShowRootGameObjects(bool visible);
  const std::string& SceneName() const { return _sceneName; }

 protected:
  Game* _game;
  std::string _sceneName;
  std::vector<engine::Node*> _rootGameObjects;
};
