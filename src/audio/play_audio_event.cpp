#include "audio/play_audio_event.h"

#include "engine/audio/audio_source.h"
#include "engine/node.h"
#include "engine/ui/event_system.h"

namespace Zuvo {

void PlayAudioEvent::Awake() {
  _source = GetNode()->GetComponent<engine::AudioSource>();
  if (!_source) {
    _source = GetNode()->AddComponent<engine::AudioSource>();
    _source->playOnEnable = false;
  }
}

void PlayAudioEvent::Play() {
  if (audioEvent) audioEvent->Play(_source);
}

void PlayAudioEvent::OnEnable() {
  if (onEnable) Play();
}

bool PlayAudioEvent::SendsNavigationEvents() {
  const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  return events && events->sendNavigationEvents;
}

void PlayAudioEvent::OnPointerClick(engine::ui::PointerEventData&) {
  if (onClick && SendsNavigationEvents()) Play();
}

void PlayAudioEvent::OnSubmit(engine::ui::BaseEventData&) {
  if (onSubmit && SendsNavigationEvents()) Play();
}

}  // namespace Zuvo
