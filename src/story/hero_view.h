#pragma once
// One of the two heroes on the choice screen: the portrait, a frame shown while it is the
// chosen one, and a button over it that a click or a tap uses to choose it.
#include "engine/component.h"

namespace engine {
class Node;
}
namespace Zuvo {
class MenuButton;
}

class HeroView : public engine::Component {
 public:
  engine::Node* selectionFeedback = nullptr;  // shown while selected
  Zuvo::MenuButton* selectionButton = nullptr;

  void Select(bool selected);
  bool IsSelected() const { return _selected; }
  // The horizontal middle of the hero on the screen, to tell the left one from the right one.
  float ScreenX() const;

 private:
  bool _selected = false;
};
