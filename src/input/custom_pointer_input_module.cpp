#include "input/custom_pointer_input_module.h"

#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

bool CustomPointerInputModule::IsPointerOverUI() const {
  for (const auto& [id, data] : _pointerData)
    if (data->pointerEnter) return true;
  return false;
}

bool CustomPointerInputModule::PressClearsSelection(engine::Node* pressed) const {
  const engine::ui::EventSystem* es = GetEventSystem();
  return es && engine::ui::ExecuteEvents::GetEventHandler<engine::ui::ISelectHandler>(pressed) !=
                   es->CurrentSelectedGameObject();
}

void CustomPointerInputModule::DeselectIfSelectionChanged(engine::Node* currentOverGo, engine::ui::BaseEventData&) {
  if (engine::ui::EventSystem* es = GetEventSystem(); es && PressClearsSelection(currentOverGo))
    es->SetSelectedGameObject(nullptr);
}
