#include "engine/node.h"

#include <cmath>

#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Node::Node(std::string name) : _name(std::move(name)), _activeInHierarchy(true) {}

Node::~Node() {
  // A node freed without Destroy (a whole scene going, a node on the stack) is torn down the
  // same way first, while its whole subtree and parent chain still exist.
  TearDown();
  _children.clear();
  _components.clear();
}

Scene* Node::GetScene() const {
  const Node* n = this;
  while (n->_parent) n = n->_parent;
  return n->_scene;
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AddChild(std::unique_ptr<Node> child) {
  Node* raw = child.get();
  raw->_parent = this;
  raw->_scene = nullptr;
  _children.push_back(std::move(child));
  raw->RefreshActiveInHierarchy(_activeInHierarchy);
  return raw;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  if (newParent == nullptr || newParent == _parent) return;
  for (Node* n = newParent; n; n = n->_parent)
    if (n == this) {
      Log::Error("Cannot parent {0} under its own descendant.", _name);
      return;
    }
  const Vec3 world = WorldPosition();
  std::unique_ptr<Node> self;
  if (_parent) {
    auto& siblings = _parent->_children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == this) {
        self = std::move(*it);
        siblings.erase(it);
        break;
      }
  } else if (_scene) {
    auto& roots = _scene->_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it)
      if (it->get() == this) {
        self = std::move(*it);
        roots.erase(it);
        break;
      }
  }
  if (!self) {
    Log::Error("Node {0} has no owner to move from.", _name);
    return;
  }
  newParent->AddChild(std::move(self));
  if (keepWorldPosition) SetWorldPosition(world);
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  for (size_t i = 0; i < _parent->_children.size(); ++i)
    if (_parent->_children[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& v = _parent->_children;
  const int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  if (from == index) return;
  auto self = std::move(v[static_cast<size_t>(from)]);
  v.erase(v.begin() + from);
  v.insert(v.begin() + index, std::move(self));
}

Node* Node::FindDescendant(const std::string& name) const {
  for (auto& c : _children) {
    if (c->_name == name) return c.get();
    if (Node* n = c->FindDescendant(name)) return n;
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void Node::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && _activeSelf && !_destroyed;
  const bool changed = now != _activeInHierarchy;
  _activeInHierarchy = now;
  // Deactivation notifies children first (as they lose the parent chain), activation parents first.
  if (now) {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshEnabledState();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy(now);
  } else if (changed) {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy(now);
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshEnabledState();
  } else {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy(now);
  }
}

Vec3 Node::WorldPosition() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Node::SetWorldPosition(Vec3 p) { _localPosition = _parent ? _parent->InverseTransformPoint(p) : p; }

Vec3 Node::WorldScale() const {
  if (!_parent) return _localScale;
  const Vec3 ps = _parent->WorldScale();
  return {ps.x * _localScale.x, ps.y * _localScale.y, ps.z * _localScale.z};
}

float Node::WorldRotation() const { return _parent ? _parent->WorldRotation() + _localRotation : _localRotation; }

Vec3 Node::TransformPoint(Vec3 local) const {
  const Vec3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
  const Vec3 inParent = Rotate(scaled, _localRotation) + _localPosition;
  return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  const Vec3 unrotated = Rotate(inParent - _localPosition, -_localRotation);
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
          safeDiv(unrotated.z, _localScale.z)};
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_node = this;
  _components.push_back(std::move(c));
  raw->RefreshEnabledState();
}

void Node::Destroy() { TearDown(); }

void Node::TearDown() {
  // By index: a handler may add children or components while its node goes.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->TearDown();
  if (_destroyed) return;
  _destroyed = true;
  _activeInHierarchy = false;
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->TearDown();
}

void Node::DestroyComponent(Component* c) {
  if (c) c->TearDown();
}

void Node::RemoveDestroyedChildren() {
  std::erase_if(_components, [](const std::unique_ptr<Component>& c) { return c->_destroyed && c->_node; });
  std::erase_if(_children, [](const std::unique_ptr<Node>& n) { return n->_destroyed; });
  for (auto& ch : _children) ch->RemoveDestroyedChildren();
}

}  // namespace engine
