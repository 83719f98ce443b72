#pragma once
// A short effect at a cell: its sprite grows and fades over its life, then the effect removes
// itself. Runs on the scaled clock, so a paused level freezes it.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class SpriteRenderer;
}

class GridFxSprite : public engine::Component {
 public:
  float lifetime = 0.5f;
  float startScale = 1;
  float endScale = 1;
  float startAlpha = 1;
  float endAlpha = 0;
  // Extra spins over the life, in degrees (a thunder flash shakes, a hint turns).
  float spin = 0;

  float Age() const { return _age; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();
  engine::SpriteRenderer* _renderer = nullptr;
  engine::Vec3 _baseScale{1, 1, 1};
  float _age = 0;
  bool _done = false;
};
