#pragma once
// Colours the first text below its control `selectedColor` while the control holds the
// selection, and the text's own colour otherwise.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class Text;
}

class SelectedTextColor : public engine::Component,
                          public engine::ui::ISelectHandler,
                          public engine::ui::IDeselectHandler {
 public:
  engine::Color selectedColor{1, 1, 1, 1};

  void OnSelect(engine::ui::BaseEventData& e) override;
  void OnDeselect(engine::ui::BaseEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  // The text and its colour, taken once (at the first of enabling or a selection change), so
  // a builder may add the text after the component.
  engine::ui::Text* Label();
  void Show(bool selected);
  engine::ui::Text* _text = nullptr;
  bool _found = false;
  engine::Color _notSelectedColor{1, 1, 1, 1};
};
