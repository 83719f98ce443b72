#include "ui/enable_on_selected.h"

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/ui/event_system.h"
#include "ui/selection_notifier.h"

void EnableOnSelected::OnEnable() {
  if (!notifier) return;
  auto* events = engine::ui::EventSystem::Current();
  Show(events && events->CurrentSelectedGameObject() == notifier->GetNode());
  _notifierNode = Zuvo::NodeHandle::Of(notifier->GetNode());
  _selected = notifier->onSelected.Subscribe([this](engine::Node*) { Show(true); });
  _deselected = notifier->onDeselected.Subscribe([this](engine::Node*) { Show(false); });
}

void EnableOnSelected::OnDisable() {
  if (notifier && _notifierNode.Get()) {
    notifier->onSelected.Unsubscribe(_selected);
    notifier->onDeselected.Unsubscribe(_deselected);
  }
  _notifierNode.Clear();
}

void EnableOnSelected::Show(bool shown) {
  if (auto* graphic = GetNode()->GetComponent<engine::Graphic>()) graphic->SetEnabled(shown);
}
