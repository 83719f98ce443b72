#pragma once
// The basic steps of an action sequence: a call, showing or hiding an object, waiting for a
// button's click and waiting a number of seconds.
#include <functional>

#include "engine/event.h"
#include "engine/node.h"
#include "toolkit/action.h"
#include "toolkit/node_handle.h"

namespace Zuvo {

// Calls its function when played; done at its first update.
class ActionCall final : public IAction {
 public:
  explicit ActionCall(std::function<void()> call) : _call(std::move(call)) {}
  void Play() override {
    if (_call) _call();
  }
  bool Update(float) override { return true; }

 private:
  std::function<void()> _call;
};

// Activates or deactivates an object when played (nothing if it was destroyed since); done at
// its first update.
class ActionShow final : public IAction {
 public:
  ActionShow(engine::Node* go, bool mustBeVisible) : _mustBeVisible(mustBeVisible), _go(NodeHandle::Of(go)) {}
  void Play() override {
    if (engine::Node* go = _go.Get()) go->SetActive(_mustBeVisible);
  }
  bool Update(float) override { return true; }

 private:
  bool _mustBeVisible;
  NodeHandle _go;
};

// Waits for a click of a button: `onClick` is the button's click event. The action must not
// outlive the event it listens to, unless `owner` (the node holding the event) is given: once
// that node is destroyed the action leaves the event alone (and, never pressed, keeps waiting).
class ActionWaitButton final : public IAction {
 public:
  explicit ActionWaitButton(engine::Event<>& onClick, engine::Node* owner = nullptr);
  ~ActionWaitButton() override;
  ActionWaitButton(const ActionWaitButton&) = delete;
  ActionWaitButton& operator=(const ActionWaitButton&) = delete;

  void Play() override;
  bool Update(float) override { return _pressed; }

 private:
  void OnClick();
  void Unsubscribe();
  bool ButtonAlive() const { return !_hasOwner || !_owner.Empty(); }

  engine::Event<>& _button;
  bool _hasOwner;
  NodeHandle _owner;
  bool _pressed = false;
  bool _subscribed = false;
  engine::Event<>::Token _token = 0;
};

// Waits `duration` seconds from its Play.
class ActionWaitSeconds final : public IAction {
 public:
  explicit ActionWaitSeconds(float duration) : _duration(duration) {}
  void Play() override { _time = 0; }
  bool Update(float dt) override {
    _time += dt;
    return _duration <= _time;
  }

 private:
  float _duration;
  float _time = 0;
};

}  // namespace Zuvo
