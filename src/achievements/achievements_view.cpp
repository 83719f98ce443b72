#include "achievements/achievements_view.h"

#include <algorithm>

#include "achievements/achievements.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
constexpr engine::Color EARNED{1, 1, 1, 1};
// A locked achievement's icon is a dark shape under its lock: what it is stays guessable.
constexpr engine::Color LOCKED{0.22f, 0.2f, 0.24f, 1};
constexpr engine::Color NAME_EARNED{1.0f, 0.84f, 0.35f, 1};
constexpr engine::Color NAME_LOCKED{0.72f, 0.68f, 0.62f, 1};
}  // namespace

void AchievementsView::Open(Zuvo::INode* parent) {
  SetParent(parent);
  _page = 0;
  SetVisible(true);
  Refresh();
}

void AchievementsView::Close() {
  if (!IsVisible()) return;
  SetVisible(false);
  if (_parent) _parent->ChildFinished(this);
  if (onClosed) onClosed();
}

int AchievementsView::PageCount() const {
  const int perPage = std::max(1, static_cast<int>(rows.size()));
  return (Achievements::COUNT + perPage - 1) / perPage;
}

void AchievementsView::SetPage(int page) {
  _page = std::clamp(page, 0, PageCount() - 1);
  Refresh();
}

std::string AchievementsView::IdAt(int row) const {
  const int index = _page * static_cast<int>(rows.size()) + row;
  if (row < 0 || row >= static_cast<int>(rows.size()) || index >= Achievements::COUNT) return "";
  return Achievements::All()[static_cast<size_t>(index)].id;
}

void AchievementsView::Refresh() {
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const Row& row = rows[static_cast<size_t>(r)];
    const std::string id = IdAt(r);
    if (row.node) row.node->SetActive(!id.empty() && IsVisible());
    if (id.empty()) continue;
    const bool earned = Achievements::IsUnlocked(id);
    const Achievements::Presentation p = Achievements::PresentationOf(id);
    if (row.icon) {
      row.icon->SetSprite(engine::Sprite::Load(p.icon, 1));
      row.icon->SetEnabled(row.icon->GetSprite() != nullptr);
      row.icon->SetColor(earned ? EARNED : LOCKED);
    }
    if (row.lock) row.lock->GetNode()->SetActive(!earned);
    if (row.name) {
      row.name->SetText(engine::Localization::Translate(p.nameTerm));
      row.name->SetColor(earned ? NAME_EARNED : NAME_LOCKED);
    }
    if (row.howTo) row.howTo->SetText(engine::Localization::Translate(p.howToTerm));
  }
  const int earned = static_cast<int>(Achievements::UnlockedIds().size());
  if (countText)
    countText->SetText(
        engine::Log::Format(engine::Localization::Translate("ACHIEVEMENTS_EARNED"), earned, Achievements::COUNT));
  if (pageText)
    pageText->SetText(
        engine::Log::Format(engine::Localization::Translate("ACHIEVEMENTS_PAGE"), _page + 1, PageCount()));
}

void AchievementsView::OnSetVisible(bool visible) {
  _openedThisFrame = visible;
  if (inputs) inputs->ClearInputs();
  if (visible) Refresh();
}

void AchievementsView::Update() {
  if (!IsInteractable() || !inputs) return;
  if (_openedThisFrame) {  // the press that opened the page does not also act on it
    _openedThisFrame = false;
    return;
  }
  if (inputs->GetActionStart(InputAction::UI_CANCEL)) return Close();
  bool first = false;
  if (inputs->GetActionRepeated(InputAction::RIGHT, first) || inputs->GetActionStart(InputAction::NAVIGATION_NEXT)) {
    SetPage(_page + 1);
  } else if (inputs->GetActionRepeated(InputAction::LEFT, first) ||
             inputs->GetActionStart(InputAction::NAVIGATION_PREVIOUS)) {
    SetPage(_page - 1);
  }
}
