#pragma once
// A weak reference to a scene object. Parents own their children, so anything that outlives a
// frame (a tween, a scripted step) must not keep a plain pointer to a node: it keeps a
// NodeHandle and asks Get(), which is null once the node was destroyed (at once when Destroy is
// called, although the engine frees the node only at the end of the frame).
//
// The handle works through a small LifetimeAnchor component that it adds to the node the first
// time one is needed; the anchor's lifetime ends with its own destruction, which the node's
// destruction always brings about, whether or not the node ever became active.
#include "engine/component.h"
#include "engine/node.h"
#include "toolkit/lifetime.h"

namespace Zuvo {

class LifetimeAnchor final : public engine::Component {
 public:
  LifetimeWatch Watch() const { return _lifetime.Watch(); }

 private:
  Lifetime _lifetime;
};

class NodeHandle {
 public:
  NodeHandle() = default;
  // Null gives an empty handle.
  static NodeHandle Of(engine::Node* node);

  // The node while it lives, null once it is destroyed or the handle was cleared.
  engine::Node* Get() const {
    if (!_node || !_watch.Alive() || _node->IsDestroyed()) return nullptr;
    return _node;
  }
  bool Empty() const { return Get() == nullptr; }
  void Clear() {
    _node = nullptr;
    _watch.Reset();
  }

 private:
  engine::Node* _node = nullptr;
  LifetimeWatch _watch;
};

}  // namespace Zuvo
