#pragma once
// Blinks every UI graphic and sprite of its object and children: shown for the first
// `visibleRatio` of each `period`, hidden for the rest, on the game's scaled clock. A stopped
// blink leaves them shown.
#include <vector>

#include "engine/component.h"

class AnimUIBlink : public engine::Component {
 public:
  float period = 1;
  float visibleRatio = 0.5f;
  bool playOnEnable = false;
  float timerCounter = 0;
  bool IsPlaying = false;

  void Play() { IsPlaying = true; }
  void Stop();
  bool IsShowingGraphics() const { return _showing; }
  void SetShowingGraphics(bool show);

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<engine::Component*> _graphics;  // UI graphics and sprite renderers
  bool _showing = false;
};
