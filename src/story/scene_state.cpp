#include "story/scene_state.h"

#include "core/game.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

void SceneLoadingState::Load() {
  _loadState = LoadState::Loading;
  engine::World::LoadSceneAsync(_sceneName, [this](engine::Scene* scene) {
    if (!scene) engine::Log::Error("The {0} scene could not be loaded.", _sceneName);
    // Reported loaded either way, so that the covered screen never waits for ever.
    _loadState = LoadState::Loaded;
  });
}

void SceneLoadingState::Enter() {
  engine::Time::SetTimeScale(1);
  ShowRootGameObjects(true);
}

void SceneLoadingState::Unload() {
  engine::World::UnloadScene(_sceneName);
  _loadState = LoadState::NotLoaded;
}
