#pragma once
// A component that can be switched off for input without being hidden. Setting the flag always
// tells the listeners, even to the same value, so a look bound to it can be refreshed at will.
#include "engine/component.h"
#include "engine/event.h"

class PInteractable : public engine::Component {
 public:
  engine::Event<bool> onInteractableChanged;
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) {
    _interactable = interactable;
    onInteractableChanged.Invoke(interactable);
  }

 private:
  bool _interactable = true;
};
