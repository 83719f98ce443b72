#include "ui/selection_frame.h"

#include "engine/math.h"
#include "engine/node.h"
#include "engine/ui/rect_transform.h"

namespace Zuvo {

namespace {
// Puts the frame's pivot at `local` in its parent's space, through its anchored position when it
// has a rectangle (the layout would undo a bare move otherwise).
void SetLocalPoint(engine::Node* frame, engine::Vec2 local) {
  auto* rt = frame->GetComponent<engine::ui::RectTransform>();
  if (!rt) {
    frame->SetLocalPosition({local.x, local.y, frame->LocalPosition().z});
    return;
  }
  const engine::Rect parent = engine::ui::ParentRectOf(*frame);
  const engine::Vec2 anchor{engine::Lerp(rt->AnchorMin().x, rt->AnchorMax().x, rt->Pivot().x),
                            engine::Lerp(rt->AnchorMin().y, rt->AnchorMax().y, rt->Pivot().y)};
  const engine::Vec2 ref{parent.x + parent.w * anchor.x, parent.y + parent.h * anchor.y};
  rt->SetAnchoredPosition(local - ref);
}
}  // namespace

void ShowFrameChildren(engine::Node* frame, bool shown) {
  if (!frame) return;
  for (int i = 0; i < frame->ChildCount(); ++i) frame->Child(i)->SetActive(shown);
}

void PlaceFrameOn(engine::Node* frame, engine::Node* target, bool parentToTarget, SiblingPlacement placement) {
  if (!frame || !target) return;
  if (parentToTarget) {
    if (frame->Parent() != target) frame->SetParent(target, false);
    SetLocalPoint(frame, {0, 0});
  } else if (engine::Node* parent = frame->Parent()) {
    const engine::Vec3 local = parent->InverseTransformPoint(target->WorldPosition());
    SetLocalPoint(frame, {local.x, local.y});
  }
  if (placement == SiblingPlacement::FirstSibling) {
    frame->SetAsFirstSibling();
  } else {
    frame->SetAsLastSibling();
  }
}

}  // namespace Zuvo
