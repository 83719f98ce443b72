#include "ui/view.h"

#include "base/static_state.h"
#include "engine/node.h"

Zuvo::Binder View::binder;
View* View::focusedView = nullptr;

void View::ResetStatics() {
  binder.Clear();
  focusedView = nullptr;
}

void View::Awake() {
  // Visible when any direct child is active.
  engine::Node* node = GetNode();
  for (int i = 0; i < node->ChildCount(); ++i)
    if (node->Child(i)->ActiveSelf()) _visible = true;
  Register();
}

void View::Start() { InjectViews(); }

void View::OnDestroy() {
  if (focusedView == this) focusedView = nullptr;
  Unregister();
}

void View::Register() {
  if (_registered) return;
  _registered = true;
  binder.RegisterUnique(this);
}

void View::Unregister() {
  if (!_registered) return;
  _registered = false;
  binder.UnregisterUnique(this);
}

void View::SetVisible(bool visible) {
  if (visible == _visible) return;
  _visible = visible;
  engine::Node* node = GetNode();
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(visible);
  OnSetVisible(visible);
  if (visible) {
    Enable();
  } else {
    Disable();
  }
  onSetVisible.Invoke(visible);
}

void View::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  _interactable = interactable;
  OnSetInteractable(interactable);
}

void View::AddChild(Zuvo::INode* child) {
  _children.push_back(child);
  child->SetParent(this);
}

void View::Focus(bool hasFocus) {
  if (hasFocus) {
    if (focusedView && focusedView != this) focusedView->Focus(false);
    focusedView = this;
  }
  _hasFocus = hasFocus;
  if (_interactable != hasFocus) {
    _interactable = hasFocus;
    OnSetInteractable(hasFocus);
  }
}

void View::Disable() {
  if (_hasFocus && _parent) _parent->Focus(true);
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kViewState{"View", base::StaticState::GAME, [] { View::ResetStatics(); }};
