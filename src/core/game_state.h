#pragma once
// Base of the five top-level states. A state that needs loading overrides Load and
// GetLoadState and reports Loading until its content is ready.
#include <any>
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
  virtual void Setup(const std::any& arg) { (void)arg; }
  virtual void Setup(const std::any& arg1, const std::any& arg2) { (void)arg1, (void)arg2; }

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
