#include "ui/selected_text_color.h"

#include "engine/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

engine::ui::Text* SelectedTextColor::Label() {
  if (!_found) {
    _found = true;
    _text = GetNode()->GetComponentInChildren<engine::ui::Text>(true);
    if (_text) _notSelectedColor = _text->GetColor();
  }
  return _text;
}

void SelectedTextColor::Show(bool selected) {
  if (engine::ui::Text* text = Label()) text->SetColor(selected ? selectedColor : _notSelectedColor);
}

void SelectedTextColor::OnEnable() {
  auto* events = engine::ui::EventSystem::Current();
  Show(events && events->CurrentSelectedGameObject() == GetNode());
}

void SelectedTextColor::OnSelect(engine::ui::BaseEventData&) { Show(true); }
void SelectedTextColor::OnDeselect(engine::ui::BaseEventData&) { Show(false); }
