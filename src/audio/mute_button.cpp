#include "audio/mute_button.h"

#include "engine/ui/image.h"

namespace Zuvo {

void MuteButton::OnEnable() {
  if (!mutedFlag) return;
  Draw(mutedFlag->Value());
  _token = mutedFlag->onChange.Subscribe([this](bool muted) { Draw(muted); });
}

void MuteButton::OnDisable() {
  if (mutedFlag && _token) mutedFlag->onChange.Unsubscribe(_token);
  _token = 0;
}

void MuteButton::Draw(bool muted) {
  if (imageToSwap) imageToSwap->SetSprite(muted ? mutedSprite : notMutedSprite);
}

}  // namespace Zuvo
