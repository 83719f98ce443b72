#include "ui/tutorial_view.h"

#include <algorithm>
#include <string>

#include "audio/music_manager.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "ui/menu_button.h"

void TutorialView::Start() {
  View::Start();
  if (backButton) _backToken = backButton->onClick.Subscribe([this] { Back(); });
  if (previousButton) _previousToken = previousButton->onClick.Subscribe([this] { ShowPage(_page - 1); });
  if (nextButton) _nextToken = nextButton->onClick.Subscribe([this] { ShowPage(_page + 1); });
}

void TutorialView::OnDestroy() {
  if (backButton && _backToken) backButton->onClick.Unsubscribe(_backToken);
  if (previousButton && _previousToken) previousButton->onClick.Unsubscribe(_previousToken);
  if (nextButton && _nextToken) nextButton->onClick.Unsubscribe(_nextToken);
  View::OnDestroy();
}

void TutorialView::ShowPage(int index) {
  if (pages.empty()) return;
  _page = std::clamp(index, 0, PageCount() - 1);
  for (int i = 0; i < PageCount(); ++i) pages[static_cast<size_t>(i)]->SetActive(i == _page);
  // An arrow with no page beyond it goes away.
  if (previousButton) previousButton->GetNode()->SetActive(_page > 0);
  if (nextButton) nextButton->GetNode()->SetActive(_page < PageCount() - 1);
  if (pageNumberText) pageNumberText->SetText(std::to_string(_page + 1) + " / " + std::to_string(PageCount()));
}

void TutorialView::OnSetVisible(bool shown) {
  if (shown) {
    if (auto* music = Zuvo::MusicManager::Get()) _music.Begin(music->musics.tuto);
    ShowPage(0);
    if (backButton) backButton->Select();
    return;
  }
  _music.End();
  if (inputsToClear) inputsToClear->ClearInputs();
}

void TutorialView::Update() {
  if (!IsInteractable() || !inputs) return;
  // The stick turns one page each time it is pushed to a side.
  const Zuvo::Direction4 move = inputs->GetMove4Direction();
  const bool pushed = move != _lastMove;
  _lastMove = move;
  if (inputs->GetActionStart(InputAction::UI_CANCEL)) {
    Back();
  } else if (inputs->GetActionStart(InputAction::LEFT) || inputs->GetActionStart(InputAction::NAVIGATION_PREVIOUS) ||
             (pushed && move == Zuvo::Direction4::Left)) {
    ShowPage(_page - 1);
  } else if (inputs->GetActionStart(InputAction::RIGHT) || inputs->GetActionStart(InputAction::NAVIGATION_NEXT) ||
             (pushed && move == Zuvo::Direction4::Right)) {
    ShowPage(_page + 1);
  }
}

void TutorialView::Back() {
  if (!IsVisible()) return;
  SetVisible(false);
  if (_parent) _parent->ChildFinished(this);
}
