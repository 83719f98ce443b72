#pragma once
// Small scene effects: a heal's sparkle, a vibration when an effect starts, and a text that
// reaches whichever text component its object has.
#include <string>

#include "core/vibration_manager.h"
#include "engine/component.h"
#include "toolkit/game_events.h"

namespace engine::ui {
class Text;
}

// Shows its effect node on every heal.
class FXHeal : public engine::Component {
 public:
  engine::Node* fxRoot = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHeal(PlayerHealEvent e);
};

// Asks the game's vibration service for its kind of rumble when it starts.
class Vibrate : public engine::Component {
 public:
  VibrationType vibrationType = VibrationType::Thunder;

 protected:
  void Start() override;
};

class TextRef : public engine::Component {
 public:
  engine::ui::Text* uguiText = nullptr;
  void SetText(const std::string& text);
};
