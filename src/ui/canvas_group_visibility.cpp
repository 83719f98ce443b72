#include "ui/canvas_group_visibility.h"

#include "engine/node.h"
#include "engine/ui/canvas_group.h"

void CanvasGroupVisibility::SetVisible(bool visible) {
  auto* group = GetNode()->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = GetNode()->AddComponent<engine::ui::CanvasGroup>();
  group->SetAlpha(visible ? 1.0f : 0.0f);
  group->SetInteractable(visible);
  group->SetBlocksRaycasts(visible);
}
