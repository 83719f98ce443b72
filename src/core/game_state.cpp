#include "core/game_state.h"

#include "engine/scene.h"

void GameState::ShowRootGameObjects(bool visible) {
  engine::Scene* scene = engine::World::FindScene(_sceneName);
  if (!scene) return;
  scene->GetRootNodes(_rootGameObjects);
  for (engine::Node* root : _rootGameObjects) root->SetActive(visible);
}
