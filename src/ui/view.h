#pragma once
// A screen or panel: shows and hides its child objects as one unit, knows whether it may take
// input, passes the input focus along a parent chain, and registers itself in the shared view
// binder so that game states can find it. The view's own object stays active while hidden, so
// the view keeps running.
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "toolkit/binder.h"
#include "toolkit/inode.h"

class View : public engine::Component, public Zuvo::INode {
 public:
  // Every view registers here when created and leaves when destroyed.
  static Zuvo::Binder binder;
  static View* focusedView;
  // Clears the focus (tests, scene teardown).
  static void ResetStatics();

  bool IsVisible() const { return _visible; }
  bool IsInteractable() const { return _interactable && _visible; }
  bool HasFocus() const { return _hasFocus; }

  void SetVisible(bool visible);
  void SetInteractable(bool interactable);

  // INode
  void SetParent(Zuvo::INode* parent) override { _parent = parent; }
  void AddChild(Zuvo::INode* child) override;
  void Focus(bool hasFocus) override;
  void Enable() override { Focus(true); }
  void Disable() override;
  void ChildFinished(Zuvo::INode* child) override { (void)child; }

  virtual void Register();
  virtual void Unregister();

  // Raised after every change of visibility.
  engine::Event<bool> onSetVisible;

 protected:
  virtual void OnSetInteractable(bool interactable) { (void)interactable; }
  virtual void OnSetVisible(bool visible) { (void)visible; }

  // Injected fields of a derived view are listed by overriding this (see Zuvo::Binder).
  virtual void InjectViews() {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool _interactable = false;
  bool _visible = false;
  bool _registered = false;
  std::vector<Zuvo::INode*> _children;
  Zuvo::INode* _parent = nullptr;
  bool _hasFocus = false;
};
