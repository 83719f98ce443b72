#include "engine/component.h"

#include "engine/node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshEnabledState();
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _node && _node->ActiveInHierarchy(); }

void Component::RefreshEnabledState() {
  if (_destroyed || !_node) return;
  const bool live = _node->ActiveInHierarchy();
  if (live && !_awoken) {
    _awoken = true;
    Awake();
  }
  const bool shouldBeEnabled = live && _enabled && !_destroyed;
  if (shouldBeEnabled && !_enabledCalled) {
    _enabledCalled = true;
    OnEnable();
  } else if (!shouldBeEnabled && _enabledCalled) {
    _enabledCalled = false;
    OnDisable();
  }
}

void Component::TearDown() {
  if (_destroyed) return;
  // Marked first, so that a handler asking about this component sees it going.
  _destroyed = true;
  if (_enabledCalled) {
    _enabledCalled = false;
    OnDisable();
  }
  if (_awoken) OnDestroy();
}

}  // namespace engine
