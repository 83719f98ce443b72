#include "level/fx/fx_play.h"

#include "effects/anim_base.h"
#include "effects/anim_kinds.h"
#include "engine/node.h"

void FxPlay::FindAnimations() {
  if (_found) return;
  _found = true;
  GetNode()->GetComponentsInChildren(_animations, true);
  GetNode()->GetComponentsInChildren(_moves, true);
}

void FxPlay::Play(engine::Node* target) {
  FindAnimations();
  for (AnimMoveTo* move : _moves) move->SetTarget(target);
  for (AnimBase* animation : _animations) animation->Play();
}

int FxVariants::Count() const { return root ? root->ChildCount() : 0; }

void FxVariants::ShowOne(int index) {
  const int n = Count();
  if (n == 0) return;
  _shown = ((index % n) + n) % n;
  for (int i = 0; i < n; ++i) root->Child(i)->SetActive(i == _shown);
}
