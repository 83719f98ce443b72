#include "toolkit/action_sequence.h"

#include "toolkit/actions.h"

namespace Zuvo {

ActionSequence& ActionSequence::Add(std::unique_ptr<IAction> action) {
  if (action) _actions.push_back(std::move(action));
  return *this;
}

ActionSequence& ActionSequence::Wait(float seconds) { return Add(std::make_unique<ActionWaitSeconds>(seconds)); }

ActionSequence& ActionSequence::Call(std::function<void()> call) {
  return Add(std::make_unique<ActionCall>(std::move(call)));
}

ActionSequence& ActionSequence::WaitButton(engine::Event<>& onClick, engine::Node* owner) {
  return Add(std::make_unique<ActionWaitButton>(onClick, owner));
}

ActionSequence& ActionSequence::Show(engine::Node* object) { return Add(std::make_unique<ActionShow>(object, true)); }

ActionSequence& ActionSequence::Show(engine::Component* component) {
  return Show(component ? component->GetNode() : nullptr);
}

ActionSequence& ActionSequence::Hide(engine::Node* object) { return Add(std::make_unique<ActionShow>(object, false)); }

ActionSequence& ActionSequence::Hide(engine::Component* component) {
  return Hide(component ? component->GetNode() : nullptr);
}

void ActionSequence::Play() {
  if (_actions.empty()) return;
  _currentActionIndex = 0;
  _actions[0]->Play();
}

bool ActionSequence::Update(float dt) {
  if (_currentActionIndex >= _actions.size()) return true;
  if (!_actions[_currentActionIndex]->Update(dt)) return false;
  ++_currentActionIndex;
  if (_currentActionIndex < _actions.size()) _actions[_currentActionIndex]->Play();
  return false;
}

}  // namespace Zuvo
