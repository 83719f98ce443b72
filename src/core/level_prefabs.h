#pragma once
// Lives in the level scene: the scene's camera and the prefab that holds a level's main content,
// copied at every level load.
#include <string>

#include "engine/component.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

class LevelPrefabs : public engine::Component {
 public:
  static LevelPrefabs* Get() { return s_instance; }

  engine::Camera* levelCamera = nullptr;
  std::string rootPrefab;  // prefab name

  // Builds a copy of the main content as a root of the level scene; every direct child with a
  // canvas draws with the level camera. Null (logged) when the prefab is unknown.
  engine::Node* InstantiateMainPrefab();

 protected:
  void Awake() override { s_instance = this; }
  void OnDestroy() override {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  static inline LevelPrefabs* s_instance = nullptr;
};
