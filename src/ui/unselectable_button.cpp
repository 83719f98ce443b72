#include "ui/unselectable_button.h"

#include "engine/ui/canvas_group.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"

void UnselectableButton::OnPointerClick(engine::ui::PointerEventData& e) {
  if (e.button != engine::ui::PointerButton::Left) return;
  if (!engine::ui::CanvasGroup::AllowsInteraction(GetNode())) return;
  if (buttonID != Zuvo::ButtonID::NONE) Zuvo::EventDispatcher::Global().Send(MenuButtonEvent{buttonID});
  if (onClick) onClick();
  onClickEvent.Invoke();
}
