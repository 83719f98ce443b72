#pragma once
// One half of the fill/cross toggle of direct touch: pressing it sets the game's touch-fill
// flag to its own value (true: a finger fills cells, false: it crosses them), and its
// highlight shows while the flag holds that value.
#include "engine/component.h"
#include "engine/ui/event_handlers.h"
#include "toolkit/property.h"

namespace engine::ui {
class Image;
}

class PropertyToggle : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::ui::Image* imageSelected = nullptr;
  bool setValue = true;
  // The game's isTouchControlFill when left unset.
  Property::PropertyBool* property = nullptr;

  void OnPointerDown(engine::ui::PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnValue(Property::PropertyBool value);
  Property::PropertyBool* Flag();
  bool _listening = false;
};
