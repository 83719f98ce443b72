#include "toolkit/action_helper.h"

#include "engine/log.h"
#include "engine/time.h"

namespace Zuvo {

void ActionRoutine::Step(float dt) {
  if (_done || !_action) return;
  if (!_action->Update(dt)) return;
  _done = true;
  engine::Node::DestroyComponent(this);
}

void ActionRoutine::Update() { Step(engine::Time::DeltaTime()); }

void ActionHelper::Run(engine::Node* host, IAction& action) { Start(host, &action, nullptr); }

void ActionHelper::Run(engine::Node* host, std::unique_ptr<IAction> action) {
  IAction* raw = action.get();
  Start(host, raw, std::move(action));
}

void ActionHelper::Start(engine::Node* host, IAction* action, std::unique_ptr<IAction> owned) {
  if (!action) return;
  if (!host || host->IsDestroyed()) {
    engine::Log::Error("An action routine needs a living host object.");
    return;
  }
  // The first step runs now; only an unfinished action needs a routine for the next frames.
  action->Play();
  if (action->Update(engine::Time::DeltaTime())) return;
  host->AddComponent<ActionRoutine>(action, std::move(owned));
}

}  // namespace Zuvo
