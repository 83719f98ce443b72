#pragma once
// Scenes are built by named C++ builder functions (our equivalent of authored scenes), loaded
// additively and asynchronously: a load requested in one frame completes at the end of a later
// frame, where its callback runs. The World owns the loaded scenes and runs the frame passes.
// Unloading keeps the promise that destruction does: the scene's objects hear OnDisable and
// OnDestroy at once, but their memory stays until the end of the frame, so a frame pass that is
// still walking its components never touches freed ones.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  ~Scene();
  const std::string& Name() const { return _name; }

  Node* CreateRoot(std::string name);
  Node* AdoptRoot(std::unique_ptr<Node> node);
  const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
  void GetRootNodes(std::vector<Node*>& out) const;
  // Unloaded during this frame: torn down, freed at the frame's end.
  bool IsUnloading() const { return _unloading; }

 private:
  friend class World;
  friend class Node;
  std::string _name;
  std::vector<std::unique_ptr<Node>> _roots;
  bool _unloading = false;
  void RemoveDestroyedRoots();
  // Destroys every root (the nodes' one teardown) and marks the scene for freeing.
  void TearDown();
};

using SceneBuilder = std::function<void(Scene&)>;
// A prefab builds a copy of an object template under `parent` and returns its root node.
using PrefabBuilder = std::function<Node*(Node* parent)>;

class World {
 public:
  // Scene builders and prefabs ------------------------------------------------------------
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  static void RegisterPrefab(const std::string& name, PrefabBuilder builder);
  // Builds the prefab under `parent`; null (with an error logged) when the name is unknown.
  static Node* Instantiate(const std::string& prefab, Node* parent);

  // Loading -------------------------------------------------------------------------------
  // Builds the scene at the end of the next frame, then calls `onLoaded` with it; with no
  // builder of that name, logs an error and calls `onLoaded` with null on that frame.
  static void LoadSceneAsync(const std::string& name, std::function<void(Scene*)> onLoaded);
  // Builds the scene at once (tests, tools).
  static Scene* LoadSceneNow(const std::string& name);
  // Tears down the first loaded scene of that name at once; it is freed at the frame's end.
  static void UnloadScene(const std::string& name);
  // A loaded scene of that name; one being unloaded is no longer found.
  static Scene* FindScene(const std::string& name);
  static Scene* ActiveScene() { return s_active; }
  static void SetActiveScene(Scene* scene) { s_active = scene; }
  static const std::vector<std::unique_ptr<Scene>>& Scenes() { return s_scenes; }

  // Runs `callback` at the end of the current frame (deferred work).
  static void Post(std::function<void()> callback);
  // Runs `callback` at the end of the next frame: how asynchronous loads complete.
  static void PostNextFrame(std::function<void()> callback);

  // Frame passes --------------------------------------------------------------------------
  static void Update();  // Start for new components, then Update, in execution order
  static void LateUpdate();
  static void EndOfFrame();  // deferred destroys and unloads, then posted callbacks and finished loads
  // Every active, enabled component of the loaded scenes, in hierarchy order.
  static void CollectComponents(std::vector<Component*>& out);

  // Drops every scene, pending load and posted callback; builders stay registered unless asked.
  static void Reset(bool forgetBuilders = false);

 private:
  static inline std::vector<std::unique_ptr<Scene>> s_scenes;
  static inline Scene* s_active = nullptr;
};

}  // namespace engine
