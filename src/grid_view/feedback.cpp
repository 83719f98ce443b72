#include "grid_view/feedback.h"

#include "engine/node.h"

engine::Node* Feedback::Target() const {
  engine::Node* node = GetNode();
  return node && node->ChildCount() > 0 ? node->Child(0) : nullptr;
}

void Feedback::SetVisible(bool visible) {
  _visible = visible;
  if (engine::Node* target = Target()) target->SetActive(visible);
}
