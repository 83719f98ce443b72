#pragma once
// What the highlight frames (MenuButtonSelector, ButtonSelector) do to sit on a control: show
// their children, put their pivot on the control's origin, either as its child or staying
// under their own parent, and take the first or last place among their new siblings (behind
// or in front of what the control draws).
namespace engine {
class Node;
}

namespace Zuvo {

enum class SiblingPlacement { FirstSibling = 0, LastSibling = 1 };

// Shows or hides every direct child of `frame`.
void ShowFrameChildren(engine::Node* frame, bool shown);
void PlaceFrameOn(engine::Node* frame, engine::Node* target, bool parentToTarget, SiblingPlacement placement);

}  // namespace Zuvo
