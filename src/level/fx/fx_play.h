#pragma once
// The effect behind an effect template: when spawned it points every move animation of its
// object and children at the target and starts every animation (the effects folder's AnimBase
// kinds). Retiring is the template's own business (a DisableAfterTime hands the copy back to
// its pool).
#include <vector>

#include "engine/component.h"
#include "level/fx/i_fx.h"

class AnimBase;
class AnimMoveTo;

class FxPlay : public engine::Component, public IFx {
 public:
  void Play(engine::Node* target) override;

 private:
  void FindAnimations();
  bool _found = false;
  std::vector<AnimBase*> _animations;  // found once, so a replay creates nothing
  std::vector<AnimMoveTo*> _moves;
};

// Copies whose look comes in a few variants (a hit's bursts): one child of `root` shows.
class FxVariants : public engine::Component {
 public:
  engine::Node* root = nullptr;  // the variants are its children
  int Count() const;
  // Shows variant `index` (taken modulo the count) and hides the others.
  void ShowOne(int index);
  int Shown() const { return _shown; }

 private:
  int _shown = -1;
};
