#include "effects/anim_trigger.h"

#include "engine/animation/animator.h"
#include "engine/node.h"

void AnimTrigger::OnTriggerEnter2D(engine::Collider2D&) { SetBool(true); }
void AnimTrigger::OnTriggerExit2D(engine::Collider2D&) { SetBool(false); }

void AnimTrigger::SetBool(bool value) {
  auto* animator = GetNode()->GetComponent<engine::Animator>();
  if (animator && animator->Controller()) animator->SetBool(animBoolID, value);
}
