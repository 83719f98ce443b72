#pragma once
// Stand-ins for the game root in scenes made to try the screen fades out on their own.
//
// Iteration_Effects advances the screen-fade runner (Effects) each frame with the scaled frame
// time, but only where no game root runs: the root already advances it every frame, and a
// second advance would play every fade at twice its speed. (A root that is not running yet
// advances nothing, so it counts as none.)
//
// Iteration_Effects_ButtonFade runs Effects::FadeScreen(duration, from, to) on each click of
// its object's button.
#include "engine/component.h"
#include "engine/event.h"

namespace engine::ui {
class Button;
}

class Iteration_Effects : public engine::Component {
 protected:
  void Update() override;
};

class Iteration_Effects_ButtonFade : public engine::Component {
 public:
  float duration = 1;
  float from = 0;
  float to = 1;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ui::Button* _button = nullptr;
  engine::Event<>::Token _click = 0;
};
