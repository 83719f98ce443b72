/*
 * Fills the waypoint banner from a progress event, fades it by the hero's nearness, and keeps the
 * gold text up to date.
 */
#include "map/map_banner_view.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

std::string MapBannerView::Details(const MapProgressEvent& e) {
  return "N\u00b0" + std::to_string(e.number) + " - " + std::to_string(e.size.x) + "x" + std::to_string(e.size.y);
}

void MapBannerView::Show(const MapProgressEvent& e) {
  _shown = e.name;
  // The level texts and the plain name exclude each other, so nothing from the previous stop stays
  // visible.
  if (textLevelName) textLevelName->GetNode()->SetActive(e.isLevel);
  if (textLevelDetails) textLevelDetails->GetNode()->SetActive(e.isLevel);
  if (textName) textName->GetNode()->SetActive(!e.isLevel);
  if (e.isLevel) {
    if (textLevelName) textLevelName->SetText(e.name);
    if (textLevelDetails) textLevelDetails->SetText(Details(e));
  } else if (textName) {
    textName->SetText(e.name);
  }
}

void MapBannerView::UpdateVisibility(float ratio) {
  // The fade: full on a waypoint, nothing half way between two.
  if (canvasGroup) canvasGroup->SetAlpha(ratio);
}

void GoldCounter::Refresh(int gold) {
  // Called every frame, so the text is rebuilt only on a change. _shown starts at -1, which lets a
  // first value of 0 be written.
  if (gold == _shown || !text) return;
  _shown = gold;
  text->SetText(std::to_string(gold));
}
