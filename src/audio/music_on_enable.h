#pragma once
// Music set by a scene without code: one component starts a clip when it is enabled, the other
// stops the music.
#include <string>

#include "engine/component.h"

namespace Zuvo {

class PlayMusicOnEnable : public engine::Component {
 public:
  std::string musicToPlay;  // a clip path; empty plays nothing

 protected:
  void OnEnable() override;
};

class StopMusicOnEnable : public engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace Zuvo
