#pragma once
// Plays a sound event on its own node's source: when enabled, and on a click or a submit of the
// control it sits on, as its flags say.
#include <memory>

#include "audio/audio_event.h"
#include "engine/component.h"
#include "engine/ui/event_handlers.h"

namespace Zuvo {

class PlayAudioEvent : public engine::Component,
                       public engine::ui::IPointerClickHandler,
                       public engine::ui::ISubmitHandler {
 public:
  std::shared_ptr<const AudioEvent> audioEvent;
  bool onEnable = true;
  bool onSubmit = false;
  bool onClick = false;

  void Play();
  engine::AudioSource* Source() const { return _source; }

  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnSubmit(engine::ui::BaseEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::AudioSource* _source = nullptr;
  static bool SendsNavigationEvents();
};

}  // namespace Zuvo
