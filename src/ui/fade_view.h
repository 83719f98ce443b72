#pragma once
// The full-screen fade between game states: a view whose overlay image goes opaque on Show and
// clear on Hide. It counts as covering only after the screen has stayed fully covered for more
// than two late frames, and it starts clearing two late frames after Hide, so the frames around
// a state change never show a half-built screen.
#include "audio/cross_fader.h"
#include "engine/graphic.h"
#include "ui/transition.h"
#include "ui/view.h"

namespace Zuvo {

class FadeView : public View, public ITransition {
 public:
  // The overlay's canvas object and its full-screen image, set by the scene that builds it.
  engine::Node* canvas = nullptr;
  engine::Graphic* image = nullptr;
  float fadeDuration = 0.3f;

  void Show() override;
  bool FinishedShow() override;
  void Hide() override;
  bool FinishedHide() override;

  // The late-frame step, on the unscaled frame time (public so tests drive it without a scene).
  void Advance(float unscaledDt);
  float Opacity() const { return _crossFader.Channel2(); }

 protected:
  void LateUpdate() override;

 private:
  CrossFader _crossFader;
  bool _mustHide = false;
  int _mustHideInFrames = 0;
  int _numFramesShown = 0;
};

}  // namespace Zuvo
