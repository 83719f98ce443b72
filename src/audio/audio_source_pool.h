#pragma once
// Sources for sound effects, on the pool's own node: one is handed out for each sound and comes
// back once its sound has ended. The pool grows as needed and never shrinks, so it holds as
// many sources as sounds have played at once.
#include <vector>

#include "engine/component.h"

namespace engine {
class AudioSource;
}

namespace Zuvo {

class AudioSourcePool : public engine::Component {
 public:
  // The source returned last, or a new one when none is free; it counts as used from now on.
  engine::AudioSource* GetUnusedSource();
  // Moves every used source whose sound has ended back to the free ones (each frame).
  void Recycle();

  int AvailableCount() const { return static_cast<int>(_availableSources.size()); }
  int UsedCount() const { return static_cast<int>(_usedSources.size()); }

 protected:
  void Update() override { Recycle(); }

 private:
  std::vector<engine::AudioSource*> _availableSources;
  std::vector<engine::AudioSource*> _usedSources;
};

}  // namespace Zuvo
