#include "ui/fade_view.h"

#include "engine/node.h"
#include "engine/time.h"

namespace Zuvo {

void FadeView::LateUpdate() { Advance(engine::Time::UnscaledDeltaTime()); }

void FadeView::Advance(float dt) {
  _crossFader.Update(dt);
  const float mix = _crossFader.Channel2();
  if (mix != 0) {
    if (canvas) canvas->SetActive(true);
    if (image) {
      engine::Color c = image->GetColor();
      c.a = mix;
      image->SetColor(c);
    }
  } else if (canvas) {
    canvas->SetActive(false);
  }
  if (_mustHide) {
    --_mustHideInFrames;
    if (_mustHideInFrames <= 0) {
      _mustHide = false;
      _crossFader.FadeToChannel1(fadeDuration);
    }
  }
  if (1 - mix <= 0) ++_numFramesShown;
}

void FadeView::Show() {
  _mustHide = false;
  _crossFader.FadeToChannel2(fadeDuration);
  _numFramesShown = 0;
}

bool FadeView::FinishedShow() { return 1 - _crossFader.Channel2() <= 0 && _numFramesShown > 2; }

void FadeView::Hide() {
  _mustHideInFrames = 2;
  _mustHide = true;
}

bool FadeView::FinishedHide() { return _crossFader.Channel2() == 0; }

}  // namespace Zuvo
