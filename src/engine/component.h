#pragma once
// A behaviour attached to a node. The life cycle follows the usual game-engine order:
// Awake at the node's first activation, OnEnable/OnDisable with activation, Start before the
// first Update, Update and LateUpdate every frame while active and enabled, OnDestroy last.
namespace engine {

class Node;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* GetNode() const { return _node; }
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy and enabled: the component receives its per-frame calls.
  bool IsActiveAndEnabled() const;

  // Lower runs first in Update and LateUpdate; equal orders keep hierarchy order.
  virtual int ExecutionOrder() const { return 0; }
  // Order in the late pass; by default the same as in Update.
  virtual int LateExecutionOrder() const { return ExecutionOrder(); }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class World;
  Node* _node = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyed = false;

  void RefreshEnabledState();  // runs OnEnable/OnDisable when the effective state changed
  // The one way a component ends: OnDisable if it was enabled, then OnDestroy if it woke; once.
  void TearDown();
};

}  // namespace engine
