#pragma once
// A scene object: a name, an activation flag, a 2D transform (with z for depth), children it
// owns and components it owns. Destruction is deferred to the end of the frame.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Scene;

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // Hierarchy ------------------------------------------------------------------------------
  Node* Parent() const { return _parent; }
  Scene* GetScene() const;
  Node* CreateChild(std::string name);
  Node* AddChild(std::unique_ptr<Node> child);
  // Moves this node under `newParent` (null is not allowed: use Scene::AdoptRoot).
  void SetParent(Node* newParent, bool keepWorldPosition = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node* Child(int i) const { return _children[static_cast<size_t>(i)].get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Depth-first search of the descendants by name (not this node).
  Node* FindDescendant(const std::string& name) const;

  // Activation -----------------------------------------------------------------------------
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Transform ------------------------------------------------------------------------------
  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p) { _localPosition = p; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) { _localScale = s; }
  float LocalRotation() const { return _localRotation; }  // degrees about z
  void SetLocalRotation(float degrees) { _localRotation = degrees; }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  Vec3 WorldScale() const;
  float WorldRotation() const;
  Vec3 TransformPoint(Vec3 local) const;         // local space of this node to world
  Vec3 InverseTransformPoint(Vec3 world) const;  // world to local space of this node

  // Components -----------------------------------------------------------------------------
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
  }
  // This node first, then descendants depth-first; inactive nodes only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (auto& ch : _children) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  // This node, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Destruction ----------------------------------------------------------------------------
  // Marks the node (and with it its subtree) for destruction at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return _destroyed; }
  // Destroys a single component at the end of the frame.
  static void DestroyComponent(Component* c);

  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }

 private:
  friend class Scene;
  friend class World;
  friend class Component;

  std::string _name;
  Node* _parent = nullptr;
  Scene* _scene = nullptr;  // set on roots; children ask their root
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // a node becomes active once it sits in a loaded scene
  bool _destroyed = false;
  Vec3 _localPosition{};
  Vec3 _localScale{1, 1, 1};
  float _localRotation = 0;

  void AttachComponent(std::unique_ptr<Component> c);
  void RefreshActiveInHierarchy(bool parentActive);
  // OnDisable and OnDestroy for the whole subtree, children first, each component once: the
  // one teardown of Destroy, of an unloaded scene and of a freed node.
  void TearDown();
  void RemoveDestroyedChildren();
};

}  // namespace engine
