#pragma once
// Shows or hides a panel through the canvas group on its node, without deactivating anything:
// hidden, it is transparent, takes no input and lets pointer rays through.
#include "engine/component.h"

class CanvasGroupVisibility : public engine::Component {
 public:
  void SetVisible(bool visible);
};
