#include "engine/scene.h"

#include <map>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

namespace {
struct PendingLoad {
  std::string name;
  std::function<void(Scene*)> onLoaded;
  int64_t requestedInFrame = 0;
};
struct Deferred {
  std::function<void()> callback;
  int64_t requestedInFrame = 0;
};
struct WorldState {
  std::map<std::string, SceneBuilder> builders;
  std::map<std::string, PrefabBuilder> prefabs;
  std::vector<PendingLoad> pendingLoads;
  std::vector<std::function<void()>> posted;
  std::vector<Deferred> postedNextFrame;
  std::vector<Component*> scratch;
};
WorldState& S() {
  static WorldState state;
  return state;
}

void CollectFrom(Node* n, std::vector<Component*>& out) {
  if (!n->ActiveInHierarchy()) return;
  for (auto& c : n->Components())
    if (c->IsActiveAndEnabled()) out.push_back(c.get());
  for (int i = 0; i < n->ChildCount(); ++i) CollectFrom(n->Child(i), out);
}
}  // namespace

// Scene ------------------------------------------------------------------------------------

Scene::~Scene() { _roots.clear(); }

Node* Scene::CreateRoot(std::string name) { return AdoptRoot(std::make_unique<Node>(std::move(name))); }

Node* Scene::AdoptRoot(std::unique_ptr<Node> node) {
  Node* raw = node.get();
  raw->_parent = nullptr;
  raw->_scene = this;
  _roots.push_back(std::move(node));
  raw->RefreshActiveInHierarchy(true);
  return raw;
}

void Scene::GetRootNodes(std::vector<Node*>& out) const {
  out.clear();
  for (auto& r : _roots) out.push_back(r.get());
}

void Scene::TearDown() {
  _unloading = true;
  // By index: a root's OnDestroy may still add a root, which then goes with the others.
  for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->Destroy();
}

void Scene::RemoveDestroyedRoots() {
  std::erase_if(_roots, [](const std::unique_ptr<Node>& n) { return n->IsDestroyed(); });
  for (auto& r : _roots) r->RemoveDestroyedChildren();
}

// World ------------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { S().builders[name] = std::move(builder); }
bool World::HasScene(const std::string& name) { return S().builders.count(name) != 0; }
void World::RegisterPrefab(const std::string& name, PrefabBuilder builder) { S().prefabs[name] = std::move(builder); }

Node* World::Instantiate(const std::string& prefab, Node* parent) {
  auto it = S().prefabs.find(prefab);
  if (it == S().prefabs.end()) {
    Log::Error("No prefab named {0}.", prefab);
    return nullptr;
  }
  return it->second(parent);
}

void World::LoadSceneAsync(const std::string& name, std::function<void(Scene*)> onLoaded) {
  S().pendingLoads.push_back({name, std::move(onLoaded), Time::FrameCount()});
}

Scene* World::LoadSceneNow(const std::string& name) {
  auto it = S().builders.find(name);
  if (it == S().builders.end()) {
    Log::Error("No scene builder named \"{0}\".", name);
    return nullptr;
  }
  s_scenes.push_back(std::make_unique<Scene>(name));
  Scene* scene = s_scenes.back().get();
  if (!s_active) s_active = scene;
  it->second(*scene);
  return scene;
}

void World::UnloadScene(const std::string& name) {
  Scene* scene = FindScene(name);
  if (!scene) return;
  scene->TearDown();
  if (s_active == scene) {
    s_active = nullptr;
    for (auto& s : s_scenes)
      if (!s->_unloading) {
        s_active = s.get();
        break;
      }
  }
}

Scene* World::FindScene(const std::string& name) {
  for (auto& s : s_scenes)
    if (s->Name() == name && !s->_unloading) return s.get();
  return nullptr;
}

void World::Post(std::function<void()> callback) { S().posted.push_back(std::move(callback)); }
void World::PostNextFrame(std::function<void()> callback) {
  S().postedNextFrame.push_back({std::move(callback), Time::FrameCount()});
}

void World::CollectComponents(std::vector<Component*>& out) {
  out.clear();
  for (auto& s : s_scenes)
    for (size_t i = 0; i < s->_roots.size(); ++i) CollectFrom(s->_roots[i].get(), out);
}

namespace {
// A stable insertion sort: allocation-free (std::stable_sort takes a buffer every call) and
// nearly linear here, since almost every component keeps the default order.
template <class Key>
void SortStable(std::vector<Component*>& list, Key key) {
  for (size_t i = 1; i < list.size(); ++i) {
    Component* c = list[i];
    const int k = key(c);
    size_t j = i;
    while (j > 0 && key(list[j - 1]) > k) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = c;
  }
}
}  // namespace

void World::Update() {
  auto& list = S().scratch;
  CollectComponents(list);
  SortStable(list, [](Component* c) { return c->ExecutionOrder(); });
  for (Component* c : list)
    if (!c->_started && c->IsActiveAndEnabled()) {
      c->_started = true;
      c->Start();
    }
  for (Component* c : list)
    if (c->IsActiveAndEnabled()) c->Update();
}

void World::LateUpdate() {
  auto& list = S().scratch;
  CollectComponents(list);
  SortStable(list, [](Component* c) { return c->LateExecutionOrder(); });
  for (Component* c : list)
    if (c->IsActiveAndEnabled() && c->_started) c->LateUpdate();
}

void World::EndOfFrame() {
  WorldState& st = S();
  // Scenes unloaded during the frame go whole; their objects heard of it when it happened.
  std::erase_if(s_scenes, [](const std::unique_ptr<Scene>& s) { return s->_unloading; });
  for (auto& s : s_scenes) s->RemoveDestroyedRoots();
  // Work posted while this batch runs waits for the next frame.
  std::vector<std::function<void()>> posted;
  posted.swap(st.posted);
  // Asynchronous work completes at the end of the frame after the one that asked for it
  // (a request made while this frame ends is one of this frame's).
  const int64_t frame = Time::FrameCount();
  std::vector<Deferred> stillWaiting;
  for (auto& d : st.postedNextFrame) {
    if (d.requestedInFrame < frame) {
      posted.push_back(std::move(d.callback));
    } else {
      stillWaiting.push_back(std::move(d));
    }
  }
  st.postedNextFrame.swap(stillWaiting);
  std::vector<PendingLoad> loads;
  std::vector<PendingLoad> waiting;
  for (auto& load : st.pendingLoads) (load.requestedInFrame < frame ? loads : waiting).push_back(std::move(load));
  st.pendingLoads.swap(waiting);
  for (auto& cb : posted) cb();
  for (auto& load : loads) {
    Scene* scene = LoadSceneNow(load.name);
    if (load.onLoaded) load.onLoaded(scene);
  }
}

void World::Reset(bool forgetBuilders) {
  WorldState& st = S();
  st.pendingLoads.clear();
  st.posted.clear();
  st.postedNextFrame.clear();
  st.scratch.clear();
  s_active = nullptr;
  // Every scene hears its teardown while all of them still exist, then all go; the last loaded
  // first, as it may refer to the earlier ones.
  for (size_t i = s_scenes.size(); i-- > 0;) s_scenes[i]->TearDown();
  while (!s_scenes.empty()) s_scenes.pop_back();
  if (forgetBuilders) {
    st.builders.clear();
    st.prefabs.clear();
  }
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kWorldState{"World", base::StaticState::SCENES,
                                                         [] { engine::World::Reset(true); }};
