#pragma once
// The two-button chooser of the on-screen controls: the pad (phones) or direct touch
// (tablets). The chosen button stands larger with the marker on it. The choice is stored in
// the controls option at once; controls already on screen take it up the next time they show.
#include <memory>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class AudioClip;
class AudioSource;
class Node;
}  // namespace engine
namespace Zuvo {
class MenuButton;
}

class MobileMenuControls : public engine::Component {
 public:
  Zuvo::MenuButton* padButton = nullptr;
  Zuvo::MenuButton* touchButton = nullptr;
  engine::Node* selector = nullptr;
  // Played when the player chooses (on an audio source of the chooser's own).
  std::shared_ptr<const engine::AudioClip> selectionSound;
  float scaleUnset = 0.9f;
  float initialScale = 1.2606f;

  void OnPadButton();
  void OnTouchButton();
  void RefreshUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Choose(int controls);
  engine::Event<>::Token _padToken = 0, _touchToken = 0;
  engine::AudioSource* _source = nullptr;
};
