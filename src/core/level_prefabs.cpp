#include "core/level_prefabs.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"

engine::Node* LevelPrefabs::InstantiateMainPrefab() {
  engine::Scene* scene = GetNode()->GetScene();
  if (!scene) return nullptr;
  // The copy sits under a root of the level scene, so that the level scene's roots show it.
  engine::Node* holder = scene->CreateRoot(rootPrefab);
  engine::Node* copy = engine::World::Instantiate(rootPrefab, holder);
  if (!copy) {
    holder->Destroy();
    return nullptr;
  }
  for (int i = 0; i < copy->ChildCount(); ++i)
    if (auto* canvas = copy->Child(i)->GetComponent<engine::ui::Canvas>()) canvas->worldCamera = levelCamera;
  return holder;
}
