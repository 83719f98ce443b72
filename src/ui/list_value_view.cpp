#include "ui/list_value_view.h"

#include "engine/localization/localize.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/clickable.h"

namespace UI {

void ListValueView::Start() {
  // The arrows are wired here rather than at creation: a builder sets them after adding the view.
  _previousLink = Link(previousClickable, false);
  _nextLink = Link(nextClickable, true);
  if (localize) {
    engine::ui::Text* text = label ? label : labelText;
    if (!localizeCpnt && text) localizeCpnt = text->GetNode()->GetComponent<engine::Localize>();
    if (!localizeCpnt) engine::Log::Error("Localization component not found!");
  }
  RefreshLocalizedText();
}

ListValueView::ArrowLink ListValueView::Link(Clickable* arrow, bool next) {
  if (!arrow) return {};
  return {arrow, Zuvo::NodeHandle::Of(arrow->GetNode()),
          arrow->onClick.Subscribe([this, next] { ArrowClicked(next); })};
}

void ListValueView::OnDestroy() {
  for (ArrowLink* link : {&_previousLink, &_nextLink})
    if (link->arrow && link->node.Get()) link->arrow->onClick.Unsubscribe(link->token);
  ZuvoSelectable::OnDestroy();
}

void ListValueView::OnEnable() {
  ZuvoSelectable::OnEnable();
  RefreshLocalizedText();
}

void ListValueView::ArrowClicked(bool next) {
  if (next) {
    onNext.Invoke();
  } else {
    onPrevious.Invoke();
  }
  Select();
}

void ListValueView::SetValue(const std::string& text) {
  if (localize) {
    _localizedTerm = text;
    if (localizeCpnt) localizeCpnt->SetTerm(text);
    return;
  }
  if (label) label->SetText(text);
  if (labelText) labelText->SetText(text);
}

void ListValueView::RefreshLocalizedText() {
  if (localizeCpnt && !_localizedTerm.empty()) localizeCpnt->SetTerm(_localizedTerm);
}

void ListValueView::SetArrows(bool canGoPrevious, bool canGoNext) {
  auto tint = [](Clickable* arrow, bool usable) {
    auto* image = arrow ? arrow->GetNode()->GetComponent<engine::ui::Image>() : nullptr;
    if (image) image->SetColor(usable ? engine::Color::White() : ARROW_GREY);
  };
  tint(previousClickable, canGoPrevious);
  tint(nextClickable, canGoNext);
}

void ListValueView::OnMove(engine::ui::AxisEventData& e) {
  switch (e.moveDir) {
    case engine::ui::MoveDirection::Left:
      onPrevious.Invoke();
      e.Use();
      break;
    case engine::ui::MoveDirection::Right:
      onNext.Invoke();
      e.Use();
      break;
    default: ZuvoSelectable::OnMove(e);
  }
}

}  // namespace UI
