#pragma once
// A show/hide switch for a mark or an overlay: showing activates the node's first child,
// hiding deactivates it. A node without children only records the flag.
#include "engine/component.h"

namespace engine {
class Node;
}

class Feedback : public engine::Component {
 public:
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool IsVisible() const { return _visible; }
  // The child that shows and hides; null when the node has none.
  engine::Node* Target() const;

 private:
  void SetVisible(bool visible);
  bool _visible = false;
};
