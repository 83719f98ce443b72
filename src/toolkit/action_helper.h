#pragma once
// Runs an action as a per-frame routine of a scene object: Play and a first Update with the
// scaled frame time at once, then one Update per frame (scaled time, so it stops while a level
// is paused) until the action is done. The routine ends with its host node.
#include <memory>

#include "engine/component.h"
#include "engine/node.h"
#include "toolkit/action.h"

namespace Zuvo {

// The component that steps a running action; ActionHelper adds it to the host.
class ActionRoutine final : public engine::Component {
 public:
  ActionRoutine(IAction* action, std::unique_ptr<IAction> owned) : _action(action), _owned(std::move(owned)) {}
  bool IsDone() const { return _done; }
  // Steps the action once; when it is done, the routine removes itself.
  void Step(float dt);

 protected:
  void Update() override;

 private:
  IAction* _action;
  std::unique_ptr<IAction> _owned;
  bool _done = false;
};

class ActionHelper {
 public:
  // `action` must outlive the routine (or its host must be destroyed first).
  static void Run(engine::Node* host, IAction& action);
  // The routine owns the action.
  static void Run(engine::Node* host, std::unique_ptr<IAction> action);

 private:
  static void Start(engine::Node* host, IAction* action, std::unique_ptr<IAction> owned);
};

}  // namespace Zuvo
