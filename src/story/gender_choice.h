#pragma once
// The choice of hero at the end of the intro: the boy and the girl side by side. Left and right
// (keys, the pad's stick) choose the hero on that side, a click or a tap chooses the one under
// it; once a hero is chosen the next button shows, and the confirm action or that button sends
// PlayEvent with the hero, once. Nothing is sent before a hero is chosen.
#include "engine/event.h"
#include "input/direction.h"
#include "toolkit/gender.h"
#include "ui/view.h"

class HeroView;
namespace engine {
class Node;
}
namespace Zuvo {
class MenuButton;
}

class GenderChoice : public View {
 public:
  HeroView* heroBoy = nullptr;
  HeroView* heroGirl = nullptr;
  Zuvo::MenuButton* buttonNext = nullptr;

  void SelectBoy() { Select(heroBoy); }
  void SelectGirl() { Select(heroGirl); }
  void Next();
  // The chosen hero, or None.
  Gender Selected() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Select(HeroView* hero);
  HeroView* _selected = nullptr;
  bool _sent = false;
  Zuvo::Direction4 _lastMove = Zuvo::Direction4::None;
  engine::Event<>::Token _boyClick = 0, _girlClick = 0, _nextClick = 0;
};
