#pragma once
// A registry event named by id, for scenes built before the registry is read: it looks the id
// up when it plays, and plays on the sound manager's pool rather than the source it is given,
// so that a confirm sound outlives the button whose press hides its own menu.
#include <string>

#include "audio/audio_event.h"

namespace Zuvo {

class AudioEventRef : public AudioEvent {
 public:
  explicit AudioEventRef(std::string id) : _id(std::move(id)) {}
  void Play(engine::AudioSource* source) const override;
  const std::string& ID() const { return _id; }

 private:
  std::string _id;
};

}  // namespace Zuvo
