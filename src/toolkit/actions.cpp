#include "toolkit/actions.h"

namespace Zuvo {

ActionWaitButton::ActionWaitButton(engine::Event<>& onClick, engine::Node* owner)
    : _button(onClick), _hasOwner(owner != nullptr), _owner(NodeHandle::Of(owner)) {}

ActionWaitButton::~ActionWaitButton() { Unsubscribe(); }

void ActionWaitButton::Play() {
  Unsubscribe();  // played again before a click: one subscription only
  _pressed = false;
  if (!ButtonAlive()) return;
  _token = _button.Subscribe([this] { OnClick(); });
  _subscribed = true;
}

void ActionWaitButton::OnClick() {
  Unsubscribe();
  _pressed = true;
}

void ActionWaitButton::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (ButtonAlive()) _button.Unsubscribe(_token);
}

}  // namespace Zuvo
