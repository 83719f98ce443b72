#pragma once
// Sets a bool of its object's animation controller while another collider is in the object's
// trigger area: true on enter, false on leave (a bush that rustles while the hero walks through).
#include <string>

#include "engine/component.h"
#include "engine/trigger_2d.h"

class AnimTrigger : public engine::Component, public engine::ITriggerListener2D {
 public:
  std::string animBoolID;  // a bool parameter of the object's animator's controller

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void SetBool(bool value);
};
