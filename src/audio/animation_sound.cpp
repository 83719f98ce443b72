/*
 * Polls the animator's current state name and starts or stops a source of its own to match.
 */
#include "audio/animation_sound.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/node.h"

namespace Zuvo {

void AnimationSound::Awake() {
  if (!animator) animator = GetNode()->GetComponent<engine::Animator>();
  _source = GetNode()->AddComponent<engine::AudioSource>();
  // Starting is left to Check, which first compares the animation state.
  _source->playOnEnable = false;
  _source->SetLoop(loop);
  _source->SetClip(audioClip);
  _source->SetVolume(volume);
  _source->SetOutputGroup(mixerGroup);
}

void AnimationSound::Check() {
  if (!_source) return;
  // Without an animator this is false, so a playing sound is stopped.
  const bool inState = animator && animator->CurrentStateName() == animationStateName;
  if (inState && !_source->IsPlaying())
    _source->Play();
  else if (!inState && _source->IsPlaying())
    _source->Stop();
}

}  // namespace Zuvo
