#pragma once
// Steps played one after another: each starts when the previous one is done. The sequence owns
// its steps.
//
//   Zuvo::ActionSequence seq;
//   seq.Show(panel).Wait(1.0f).WaitButton(okButton->onClick).Hide(panel).Call([] { ... });
//   Zuvo::ActionHelper::Run(hostNode, seq);
//
// The sequence reports done one update after its last step is done.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/node.h"
#include "toolkit/action.h"

namespace Zuvo {

class ActionSequence final : public IAction {
 public:
  ActionSequence& Add(std::unique_ptr<IAction> action);
  ActionSequence& Wait(float seconds);
  ActionSequence& Call(std::function<void()> call);
  // Waits for a click of the button whose click event is `onClick` (see ActionWaitButton).
  ActionSequence& WaitButton(engine::Event<>& onClick, engine::Node* owner = nullptr);
  ActionSequence& Show(engine::Node* object);
  ActionSequence& Show(engine::Component* component);
  ActionSequence& Hide(engine::Node* object);
  ActionSequence& Hide(engine::Component* component);

  void Play() override;
  bool Update(float dt) override;

  size_t Count() const { return _actions.size(); }

 private:
  std::vector<std::unique_ptr<IAction>> _actions;
  size_t _currentActionIndex = 0;
};

}  // namespace Zuvo
